#pragma once

namespace engine {
class Transform;
}

namespace ov::main {

// The storage window's lists, which the meta view factory fills with items.
class IStorageItemContainers {
public:
    virtual ~IStorageItemContainers() = default;

    virtual engine::Transform* IngredientsContainer() const = 0;
    virtual engine::Transform* BerriesContainer() const = 0;
};

// The recipe card's list of ingredient lines.
class IRecipeItemContainer {
public:
    virtual ~IRecipeItemContainer() = default;

    virtual engine::Transform* IngredientsContainer() const = 0;
};

} // namespace ov::main
