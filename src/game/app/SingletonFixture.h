#pragma once

#include <string>
#include <typeinfo>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "app/ZelvinFixture.h"

namespace Zelvin::Util {

namespace Detail {
// "MainThreadDelegator" for Zelvin::Game::MainThreadDelegator: the type's name without namespaces.
std::string SimpleTypeName(const std::type_info& type);
}  // namespace Detail

// The process-wide instance of a component type T: the first active T among the loaded objects,
// else a T on a new object named after the type. It survives engine scene loads; a later T
// destroys itself when it wakes.
//
// A type whose object must come from a template (it carries children and references the code
// reads) declares `static constexpr bool CREATE_IF_MISSING = false;`: Instance() then answers
// null instead of building an empty one.
template <class T>
class SingletonFixture : public Zelvin::Game::ZelvinFixture {
public:
    static constexpr bool CREATE_IF_MISSING = true;

    static T* Instance() {
        auto& held = Held();
        if (T* live = held.Get()) return live;
        if (T* found = Engine::FindObjectOfType<T>()) {
            held = found;
            return found;
        }
        if constexpr (!T::CREATE_IF_MISSING) {
            return nullptr;
        } else {
            auto* go = Engine::GameObject::Create(Detail::SimpleTypeName(typeid(T)));
            // Awake below adopts the new component while it is being added.
            T* created = go->template AddComponent<T>();
            held = created;
            return created;
        }
    }
    // Whether a live instance is held; never creates one.
    [[nodiscard]] static bool Exists() { return Held().Get() != nullptr; }
    // Forgets the held instance; its component and object stay.
    static void DestoryInstance() { Held().Reset(); }

protected:
    // This instance takes the place of the one held: a component bound to a page that is built
    // again while the old page is still being torn down is the newer page's.
    void TakeOver() { Held() = static_cast<T*>(this); }
    // Forgets the held instance when it is this one.
    void ReleaseIfHeld() {
        if (Held().Get() == static_cast<T*>(this)) Held().Reset();
    }
    // Subclasses that override this call it first and return when the component is destroying
    // itself (IsDestroyPending()).
    void Awake() override {
        if (Instance() != static_cast<T*>(this)) {
            Engine::Object::Destroy(this);
            return;
        }
        Engine::Object::DontDestroyOnLoad(GetGameObject());
    }

private:
    static Engine::ObjectRef<T>& Held() {
        static Engine::ObjectRef<T> held;
        return held;
    }
};

}  // namespace Zelvin::Util
