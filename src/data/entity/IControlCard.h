#pragma once

namespace ov::data {

// A detail card over one item.
template <typename T> class IControlCard {
public:
    virtual ~IControlCard() = default;

    virtual void UpdateCard(T data) = 0;
    virtual void ShowCard() = 0;
    virtual void CloseCard() = 0;
};

} // namespace ov::data
