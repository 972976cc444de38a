/*
 * Removes a dying component from the object registry and reads its transform through the owning
 * object, giving null while it has no owner.
 */
#include "Core/Component.h"

#include "Core/GameObject.h"
#include "Core/ObjectRegistry.h"
#include "Core/TypeNames.h"
#include "Core/World.h"

namespace Engine {

std::string DeclaredOwnerName(const std::type_info& type) {
    return TypeNames::Of(std::type_index(type));
}

Component::~Component() {
    ObjectRegistry::UnregisterComponent(*this);
}

Transform* Component::GetTransform() const {
    return _gameObject ? _gameObject->GetTransform() : nullptr;
}

}  // namespace Engine
