#include "UI/UIBehaviour.h"

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "Base/ProcessState.h"
#include "UI/ILayoutElement.h"

namespace Engine {
namespace {

// Concrete component types seen so far and where their UIBehaviour base sits (none: not a UI
// component). Bases are non-virtual, so the offset is fixed per concrete type.
struct KnownType {
    const std::type_info* type;
    bool isUI;
    std::ptrdiff_t offset;
};

std::vector<KnownType>& Known() {
    return ProcessState<std::vector<KnownType>>();
}

}  // namespace

UIBehaviour* Detail::AsUIBehaviour(Component* component) {
    if (!component) return nullptr;
    const std::type_info* type = &typeid(*component);
    auto& known = Known();
    for (const KnownType& k : known) {
        if (k.type != type) continue;
        if (!k.isUI) return nullptr;
        return reinterpret_cast<UIBehaviour*>(reinterpret_cast<char*>(component) + k.offset);
    }
    UIBehaviour* ui = dynamic_cast<UIBehaviour*>(component);
    std::ptrdiff_t offset = ui ? reinterpret_cast<char*>(ui) - reinterpret_cast<char*>(component) : 0;
    known.push_back({type, ui != nullptr, offset});
    return ui;
}

const LayoutRoles& UIBehaviour::Roles() const {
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
