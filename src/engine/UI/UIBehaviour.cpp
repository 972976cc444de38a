/*
 * Finds the layout interfaces of a component by dynamic_cast and keeps the answer in it.
 */
#include "UI/UIBehaviour.h"

#include "UI/ILayoutElement.h"

namespace Engine {

UIBehaviour* Detail::AsUIBehaviour(Component* component) {
    return KnownCast<UIBehaviour>(component);
}

const LayoutRoles& UIBehaviour::Roles() const {
    // Done on the first call, not in the constructor, where dynamic_cast would not yet see the
    // derived class's interfaces.
    if (!_rolesKnown) {
        auto* self = const_cast<UIBehaviour*>(this);
        _roles.element = dynamic_cast<ILayoutElement*>(self);
        _roles.controller = dynamic_cast<ILayoutController*>(self);
        _roles.ignorer = dynamic_cast<ILayoutIgnorer*>(self);
        _roles.group = dynamic_cast<ILayoutGroup*>(self) != nullptr;
        _roles.selfController = dynamic_cast<ILayoutSelfController*>(self) != nullptr;
        _rolesKnown = true;
    }
    return _roles;
}

}  // namespace Engine
