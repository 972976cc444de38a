#include "Core/Component.h"

#include "Core/GameObject.h"
#include "Core/ObjectRegistry.h"
#include "Core/World.h"

namespace Engine {

Component::~Component() {
    ObjectRegistry::UnregisterComponent(*this);
}

Transform* Component::GetTransform() const {
    return _gameObject ? _gameObject->GetTransform() : nullptr;
}

}  // namespace Engine
