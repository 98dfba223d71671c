/*
 * Checks which object a tag lookup returns: the first one created that is active in the hierarchy,
 * or null when none qualifies. Tagged objects that are inactive, sit under an inactive parent or
 * have been destroyed are passed over.
 */
#include "EngineTestSupport.h"

#include "engine/core/GameObject.h"

namespace engine::test {
namespace {

class FindByTagTest : public EngineFixture {};

TEST_F(FindByTagTest, FirstActiveTaggedObjectInCreationOrder) {
    GameObject& hidden = engine->CreateObject("hidden");
    hidden.SetTag("Target");
    hidden.SetActive(false);
    GameObject& parent = engine->CreateObject("parent");
    GameObject& child = engine->CreateObject("child", &parent.transform());
    child.SetTag("Target");
    engine->CreateObject("later").SetTag("Target");

    // "hidden" was created first but is inactive, and "child" comes before "later".
    EXPECT_EQ(engine->FindObjectWithTag("Target"), &child);
    // Inside an inactive parent the object is not active in the hierarchy.
    parent.SetActive(false);
    EXPECT_EQ(engine->FindObjectWithTag("Target")->Name(), "later");
    EXPECT_EQ(engine->FindObjectWithTag("Nothing"), nullptr);
}

TEST_F(FindByTagTest, DestroyedObjectIsNotFound) {
    GameObject& only = engine->CreateObject("only");
    only.SetTag("Target");
    engine->Destroy(only);
    // The lookup is checked after a full frame, so nothing is asserted about the moment right
    // after Destroy.
    Frame();
    EXPECT_EQ(engine->FindObjectWithTag("Target"), nullptr);
}

} // namespace
} // namespace engine::test
