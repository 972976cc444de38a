/*
 * Ties an object's lifetime to its registry slot: construction takes one and destruction gives it
 * back, after which refs to the object read null. Destroy requests are handed to World, and a null
 * object is ignored.
 */
#include "Core/Object.h"

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/ObjectRegistry.h"
#include "Core/Transform.h"
#include "Core/World.h"

namespace Engine {

Object::Object() {
    ObjectRegistry::RegisterObject(*this);
}

Object::Object(std::string name) : _name(std::move(name)) {
    ObjectRegistry::RegisterObject(*this);
}

// Copies only the name: slot, generation and instance id come fresh from registration, and a
// pending destroy isn't carried over.
Object::Object(const Object& other) : _name(other._name) {
    ObjectRegistry::RegisterObject(*this);
}

Object::~Object() {
    ObjectRegistry::ReleaseObject(*this);
}

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    World::QueueDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    World::DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* component = dynamic_cast<Component*>(object)) go = component->GetGameObject();
    }
    if (!go) return;
    if (go->GetTransform()->Parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    World::MoveToKeepAlive(*go);
}

}  // namespace Engine
