#pragma once

#include <memory>

#include "Core/Object.h"

namespace Engine {

class GameObject;
class Transform;

// Engine naming rule, for every engine class:
// - A property reads as `Name() const` and, when writable, writes as `SetName(v)`; methods and
//   static functions are PascalCase; public fields are lowerCamel (`scaleFactor`, `onClick`).
// - Where `Name` would also name a type or free function the surrounding code uses (`GameObject`,
//   `Transform`, `Color`, `Text`, `Time`, an enum nested in the class such as `Direction`), the
//   reader is `GetName() const`: a member function hides a type of the same name in its class and
//   in every class derived from it.
// - Plain value types whose data are public fields (Math's vectors, `Color`, `Rect`, `Quaternion`,
//   `Bounds`, `RectOffset`, `RaycastResult`) keep lowerCamel derived values (`magnitude()`,
//   `xMin()`, `center()`, `isValid()`).
// - Members that mirror the standard library keep its names (`size()`, `empty()`, `begin()`,
//   `clear()`, `data()`, `front()`), and exception types override `what()`.

// A part of a GameObject.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override;

    [[nodiscard]] GameObject* GetGameObject() const { return _gameObject; }
    [[nodiscard]] Transform* GetTransform() const;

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
