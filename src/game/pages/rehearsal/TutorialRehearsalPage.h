#pragma once

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/Templates.h"
#include "Core/Transform.h"

namespace Page::Rehearsal {

// The wrapped page's object at the tutorial controller's origin; its own Create is not called.
template <class Ctrl>
Ctrl* PlaceTutorialPage(Engine::GameObject* prefab, Engine::GameObject& host,
                        Engine::ObjectRef<Engine::GameObject>& object) {
    auto* page = prefab ? Engine::Instantiate(prefab, host.GetTransform()) : nullptr;
    if (!page) return nullptr;
    page->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    page->SetActive(true);
    object = page;
    return page->GetComponent<Ctrl>();
}

}  // namespace Page::Rehearsal
