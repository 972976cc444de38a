#include "Core/Component.h"

#include "Core/GameObject.h"
#include "Core/ObjectRegistry.h"
#include "Core/World.h"

namespace Engine {

Component::~Component() {
    ObjectRegistry::UnregisterComponent(*this);
}

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

}  // namespace Engine
