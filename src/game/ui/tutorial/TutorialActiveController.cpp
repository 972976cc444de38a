/*
 * Lifts one of the page's focus objects onto the tutorial canvas and keeps it where the page would
 * have it. StartAction leaves an invisible placeholder in the object's old slot and records both
 * in the manager's two parallel lists. LateUpdate then copies each placeholder's position to its
 * lifted object.
 */
#include "ui/tutorial/TutorialActiveController.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "ui/tutorial/TutorialManager.h"

namespace Components::Tutorial {

void TutorialActiveController::StartAction(const TutorialEventData& eventData, Callback callback) {
    Engine::ObjectRef<TutorialActiveController> self(this);
    // Called before the lifting, and it may destroy this component, so self is checked before any
    // member is used.
    if (callback) callback();
    if (!self) return;
    auto* manager = TutorialManager::Instance();
    const int count = manager ? static_cast<int>(manager->focusObjectList.size()) : 0;
    // activeIndex counts from 1: index 3 of 3 takes element 2, and 0 lifts nothing. A missing
    // manager gives a count of 0, so it also ends here.
    if (eventData.activeIndex < 1 || eventData.activeIndex > count || !tutorialCanvas) return;
    auto* object = manager->focusObjectList[static_cast<std::size_t>(eventData.activeIndex - 1)].Get();
    auto* parent = object ? object->GetTransform()->Parent() : nullptr;
    if (!object) return;
    auto* placeholder = Engine::Instantiate(object, parent, false);
    if (placeholder) {
        // The same sibling slot keeps a layout's order, and zero scale makes the copy invisible.
        placeholder->GetTransform()->SetSiblingIndex(object->GetTransform()->GetSiblingIndex());
        placeholder->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    // Same order as the lifted list, so each object finds its own place back.
    manager->activeDummyCacheList.emplace_back(placeholder);
    // Anchored to the page's own rectangles, it would take its size from the lifting layer: it
    // keeps the size it has, centred on its pivot's place.
    auto* rect = object->GetTransform()->AsRect();
    // Size and position are read before SetParent and the new anchors can alter them.
    const Engine::Vector2 size = rect ? rect->GetRect().size() : Engine::Vector2{};
    const auto at = object->GetTransform()->Position();
    object->GetTransform()->SetParent(tutorialCanvas->GetTransform(), true);
    if (rect) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        object->GetTransform()->SetPosition(at);
    }
    manager->activeObjectCacheList.emplace_back(object);
}

// Runs after the frame's updates, so the lifted object follows a page that scrolled or moved in
// them.
void TutorialActiveController::LateUpdate() {
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    const auto& lifted = manager->activeObjectCacheList;
    const auto& places = manager->activeDummyCacheList;
    for (std::size_t i = 0; i < lifted.size() && i < places.size(); ++i) {
        auto* object = lifted[i].Get();
        auto* place = places[i].Get();
        if (object && place) object->GetTransform()->SetPosition(place->GetTransform()->Position());
    }
}

}  // namespace Components::Tutorial
