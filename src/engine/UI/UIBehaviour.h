#pragma once

#include <cstdint>

#include "Core/Behaviour.h"
#include "Core/RectTransform.h"
#include "Core/Transform.h"

namespace Engine {

class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;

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

    [[nodiscard]] RectTransform* rectTransform() const {
        Transform* t = transform();
        return t ? t->AsRect() : nullptr;
    }
    [[nodiscard]] bool IsActive() const { return IsActiveAndEnabled(); }
    [[nodiscard]] std::uint32_t Kind() const { return _kind; }
    // Layout participants must derive from UIBehaviour: the layout passes find them through this.
    [[nodiscard]] const LayoutRoles& Roles() const;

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
}  // namespace Detail

}  // namespace Engine
