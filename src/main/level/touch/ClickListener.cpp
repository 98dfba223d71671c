/*
 * Passes each click on to onClick, ignoring the event data.
 */
#include "main/level/touch/ClickListener.h"

namespace ov::main {

void ClickListener::OnPointerClick(engine::PointerEventData&) {
    onClick.Invoke();
}

} // namespace ov::main
