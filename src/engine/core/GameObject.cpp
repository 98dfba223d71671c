/*
 * Ties a scene node to its engine: active-flag changes and new components are handed to the
 * Engine, while destruction cuts the transform's links to its parent and children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : _engine(engine), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
    // Normally the engine has already unlinked the object; this covers teardown.
    if (Transform* parent = _transform._parent) {
        auto& siblings = parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &_transform), siblings.end());
    }
    // Children are not destroyed with the object; they lose their parent pointer, which would
    // otherwise dangle.
    for (Transform* child : _transform._children) {
        child->_parent = nullptr;
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("Layer " + std::to_string(layer) + " of '" + _name + "' is outside 0..31");
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) {
        return;
    }
    _engine.ChangeHierarchy(*this, [&] { _activeSelf = active; });
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    if (_destroyed) {
        throw std::logic_error("Cannot add a component to destroyed object '" + _name + "'");
    }
    // The owner must be set before OnComponentAttached runs, and the reference is taken before the
    // move leaves component null.
    component->_gameObject = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    _engine.OnComponentAttached(ref);
}

} // namespace engine
