/*
 * Switches three background objects so that a UI step shows at most one of them. Initialize
 * requests the place picture, builds the synchro background from its base object and leaves the
 * skill and synchro ones inactive. StartAnimation passes the event's type to SetBackground and
 * calls back within the same call, so a step never waits for a picture to load.
 */
#include "pages/practice/BackgroundManager.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "pages/practice/CharacterController.h"
#include "ui/FacadeBundles.h"

namespace {

using Type = InGameState::UIEventType;

void SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

Engine::GameObject* ObjectOf(Engine::Image* image) {
    return image ? image->GetGameObject() : nullptr;
}

}  // namespace

void BackgroundManager::Initialize() {
    auto& state = InGameState::instance();
    // The picture may arrive after the page is gone, so the load callback holds a checked
    // reference to the image instead of `this`.
    Engine::ObjectRef<Engine::Image> stage(_stageBackground.Get());
    FacadeBundles::Load(
        AC::GetQuestBackgroundPath(state.Stage().Master().placeTheme),
        [stage](const FacadeBundles::Data& data) {
            auto sprite = FacadeBundles::FirstSprite(data);
            if (auto* image = stage.Get(); image && sprite) image->SetSprite(sprite);
        },
        [](const std::string&) {});
    // The copy is made only while none exists, so a repeated Initialize does not stack a second
    // one.
    if (auto* base = _syncroBackgroundBase.Get(); base && !_syncroBackground) {
        auto* copy = Engine::Instantiate(base, GetTransform());
        copy->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        _syncroBackground = copy;
    }
    SetActive(ObjectOf(_skillBackground.Get()), false);
    SetActive(_syncroBackground.Get(), false);
}

void BackgroundManager::SetBackground(InGameState::UIEventType type) {
    // Everything goes dark first, so a type without a case below leaves no background showing.
    SetActive(ObjectOf(_stageBackground.Get()), false);
    SetActive(ObjectOf(_skillBackground.Get()), false);
    SetActive(_syncroBackground.Get(), false);
    switch (type) {
        case Type::SYNCRO_BG:
            SetActive(_syncroBackground.Get(), true);
            break;
        case Type::SKILL_BG:
            if (auto* skill = _skillBackground.Get()) {
                skill->GetGameObject()->SetActive(true);
                const auto* partner = InGameState::instance().Partner();
                // Without a partner the skill image still shows, with whatever sprite it already
                // holds.
                if (partner)
                    AC::SetSprite(Zelvin::Game::EnumList::SpriteType::SKILL_BG,
                                  std::to_string(partner->CharaId()), skill);
            }
            break;
        case Type::STAGE_BG:
            SetActive(ObjectOf(_stageBackground.Get()), true);
            break;
        default:
            break;
    }
}

void BackgroundManager::StartAnimation(InGameState::UIEventData eventData, Callback callback) {
    SetBackground(eventData.type);
    if (callback) callback();
}
