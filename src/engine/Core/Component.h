#pragma once

#include <memory>

#include "Core/Object.h"

namespace Engine {

class GameObject;
class Transform;

// A part of a GameObject. `gameObject()` and `transform()` keep the engine's lower-case names:
// PascalCase would hide the type names inside every component.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override;

    [[nodiscard]] GameObject* gameObject() const { return _gameObject; }
    [[nodiscard]] Transform* transform() const;

    // Copies this component for Instantiate of a live object; nullptr means "cannot be copied".
    // Derive from Copyable<T> to get it from the copy constructor.
    [[nodiscard]] virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // After a subtree is copied: point refs that named objects inside the original at the copies.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    friend class ObjectRegistry;
    GameObject* _gameObject = nullptr;
    std::int32_t _worldIndex = -1;
};

// Gives a component the copy used by Instantiate of a live object.
// Override RemapReferences to list ObjectRef fields that may point inside the copied subtree.
template <class Derived, class Base>
class Copyable : public Base {
public:
    using Base::Base;
    [[nodiscard]] std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Engine
