#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "Base/ProcessState.h"
#include "Core/Behaviour.h"
#include "Core/RectTransform.h"
#include "Core/Transform.h"

namespace Engine {

class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;

namespace Detail {
// The values a layout pass reads, written out in order so two passes can be compared.
class LayoutProbe {
public:
    void Add(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        _words.push_back(bits);
    }
    void Add(int v) { _words.push_back(static_cast<std::uint32_t>(v)); }
    void Add(bool v) { _words.push_back(v ? 1u : 0u); }
    void Add(std::uint64_t v) {
        _words.push_back(static_cast<std::uint32_t>(v));
        _words.push_back(static_cast<std::uint32_t>(v >> 32));
    }
    void Add(const void* p) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void Clear() { _words.clear(); }
    [[nodiscard]] bool operator==(const LayoutProbe& other) const { return _words == other._words; }

private:
    std::vector<std::uint32_t> _words;
};
}  // namespace Detail

// The layout interfaces a UI component implements, found once per component.
struct LayoutRoles {
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    ILayoutIgnorer* ignorer = nullptr;
    bool group = false;           // an ILayoutGroup
    bool selfController = false;  // an ILayoutSelfController
    [[nodiscard]] bool Any() const { return element || controller || ignorer; }
};

// Base of the UI components. `UIKind` lets the raycaster and the canvas update recognise the
// components they care about with one cast per component.
class UIBehaviour : public Behaviour {
public:
    enum UIKind : std::uint32_t {
        KIND_NONE = 0,
        KIND_CANVAS = 1u << 0,
        KIND_CANVAS_GROUP = 1u << 1,
        KIND_GRAPHIC = 1u << 2,
        KIND_MASK = 1u << 3,
        KIND_RECT_MASK = 1u << 4,
    };

    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) : Behaviour(other), _kind(other._kind) {}
    UIBehaviour& operator=(const UIBehaviour&) = delete;

    [[nodiscard]] RectTransform* GetRectTransform() const {
        Transform* t = GetTransform();
        return t ? t->AsRect() : nullptr;
    }
    [[nodiscard]] bool IsActive() const { return IsActiveAndEnabled(); }
    [[nodiscard]] std::uint32_t Kind() const { return _kind; }
    // Layout participants must derive from UIBehaviour: the layout passes find them through this.
    [[nodiscard]] const LayoutRoles& Roles() const;
    // Writes every setting the layout reads from this component besides the rectangles, and
    // returns true; false (the default) means "unknown", and its layout root is laid out on
    // every canvas update.
    virtual bool AppendLayoutInputs(Detail::LayoutProbe& probe) const {
        (void)probe;
        return false;
    }

protected:
    explicit UIBehaviour(std::uint32_t kind) : _kind(kind) {}

private:
    std::uint32_t _kind = KIND_NONE;
    mutable LayoutRoles _roles;  // not copied: a copy finds its own
    mutable bool _rolesKnown = false;
};

namespace Detail {
// dynamic_cast<UIBehaviour*>, remembered per concrete component type: the layout and raycast
// passes ask it for every component of every object they visit.
UIBehaviour* AsUIBehaviour(Component* component);

// dynamic_cast<T*>, remembered per concrete component type, for passes that ask it of every
// component they visit (the drawer: which graphic it is, which effects it has). Bases are
// non-virtual, so where T sits in a concrete type is fixed.
template <class T>
T* KnownCast(Component* component) {
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;  // -1: not a T
    };
    struct Table {
        std::vector<Known> types;
    };
    if (!component) return nullptr;
    const std::type_info* type = &typeid(*component);
    auto& table = ProcessState<Table>().types;
    for (const Known& k : table) {
        if (k.type != type) continue;
        return k.offset < 0 ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + k.offset);
    }
    T* cast = dynamic_cast<T*>(component);
    table.push_back({type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : -1});
    return cast;
}
template <class T>
const T* KnownCast(const Component* component) {
    return KnownCast<T>(const_cast<Component*>(component));
}
}  // namespace Detail

}  // namespace Engine
