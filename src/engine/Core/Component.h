#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"

namespace Engine {

class GameObject;
class Transform;

// The readable name of a component class, for messages.
std::string DeclaredOwnerName(const std::type_info& type);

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
    // The references the component declares in its REFS, with whether each is set now; the
    // declaring class's name goes with each group, for the template check's messages.
    struct DeclaredRefs {
        std::string owner;
        std::vector<RefState> refs;
    };
    virtual void DeclaredReferences(std::vector<DeclaredRefs>& out) const { (void)out; }

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    friend class ObjectRegistry;
    GameObject* _gameObject = nullptr;
    std::int32_t _worldIndex = -1;
};

// Remaps and reports the references `Derived` lists in its REFS (see Core/Refs.h), after those of
// its bases.
template <class Derived, class Base>
class WithRefs : public Base {
public:
    using Base::Base;
    void RemapReferences(const CloneMap& map) override {
        Base::RemapReferences(map);
        if constexpr (Detail::OwnRefs<Derived, Base>())
            Detail::RemapDeclared(static_cast<Derived&>(*this), map);
    }
    void DeclaredReferences(std::vector<Component::DeclaredRefs>& out) const override {
        Base::DeclaredReferences(out);
        if constexpr (Detail::OwnRefs<Derived, Base>()) {
            Component::DeclaredRefs group{DeclaredOwnerName(typeid(Derived)), {}};
            Detail::CollectDeclared(static_cast<const Derived&>(*this), group.refs);
            out.push_back(std::move(group));
        }
    }
};

// Gives a component the copy used by Instantiate of a live object. References listed in the
// class's REFS are pointed at the copies.
template <class Derived, class Base>
class Copyable : public WithRefs<Derived, Base> {
public:
    using WithRefs<Derived, Base>::WithRefs;
    [[nodiscard]] std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Engine
