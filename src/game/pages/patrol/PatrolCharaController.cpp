/*
 * Plays one story row on one character slot as a chain: enter or leave, walk, turn, speak. A step
 * either starts a tween or delay whose end calls the next step, or calls it at once when there is
 * nothing to do. StartAction gives each row a new chain number, so a late end from an earlier row
 * finds another number and stops. beforePosition and emotion remember the slot's last position and
 * expression and decide whether a walk or turn is needed. The row's callback runs after the
 * balloon, or straight away for a row without a character.
 */
#include "pages/patrol/PatrolCharaController.h"

#include <memory>
#include <utility>

#include "Animation/Animator.h"
#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/records/DTOTreasureStoryBefore.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "ui/FacadeBundles.h"

namespace Page::Patrol {
namespace {

using Platform::Tween::Ease;
namespace Tween = Platform::Tween;

// Values of a row's charaShow; with any other value, 0 included, the slot neither enters nor
// leaves.
constexpr int ENTER_LEFT = 1;
constexpr int ENTER_RIGHT = 2;
constexpr int ENTER_ABOVE = 3;
constexpr int ENTER_BELOW = 4;
constexpr int EXIT_LEFT = 5;
constexpr int EXIT_RIGHT = 6;
constexpr const char* BALLOON_SOUND = "mimawari_move";

}  // namespace

std::optional<float> PatrolCharaController::PositionX(std::int32_t position) {
    // Tested before SlotX is asked: 1 and 9 are the last valid positions, 0 and 10 give no value.
    if (position < static_cast<int>(CharacterPosition::POS1) ||
        position > static_cast<int>(CharacterPosition::POS9))
        return std::nullopt;
    return static_cast<float>(DTO::DTOTreasureStoryBefore::SlotX(position));
}

float PatrolCharaController::XOf(std::int32_t position) const {
    if (auto x = PositionX(position)) return *x;
    // Master data should not hold such a slot; the character stays where it is.
    Engine::Debug::LogWarning("patrol: position " + std::to_string(position) + " of row " +
                              std::to_string(_row.id) + " has no place; the slot keeps its x");
    return GetTransform()->LocalPosition().x;
}

void PatrolCharaController::StartAction(const PatrolEventData& eventData, Callback onDone) {
    // A callback still waiting from the previous row is dropped here without being run.
    callback = std::move(onDone);
    _row = eventData;
    const std::uint32_t chain = ++_chain;
    GetGameObject()->SetActive(eventData.charaId != 0);
    // An empty slot is hidden, but its callback still has to run so that the waiting side hears of
    // it.
    if (eventData.charaId == 0) {
        OnComplete();
        return;
    }
    // Opens the row for Commit. Until then beforePosition and emotion still describe the previous
    // row.
    _committed = false;
    if (MsgImage) MsgImage->SetActive(false);
    auto* transform = GetTransform();
    // The row with id 1 puts the slot directly at its x; y and z are kept.
    if (eventData.id == 1) {
        auto local = transform->LocalPosition();
        local.x = XOf(eventData.charaPosition);
        transform->SetLocalPosition(local);
    }
    if (eventData.charaShow != 0) {
        const auto local = transform->LocalPosition();
        // Entrances from the side start off screen at y 0 and slide along x. Those from above or
        // below start at their final x and slide along y.
        switch (eventData.charaShow) {
            case ENTER_LEFT:
                transform->SetLocalPosition({-OFF_SCREEN_X, 0.0f, 0.0f});
                break;
            case ENTER_RIGHT:
                transform->SetLocalPosition({OFF_SCREEN_X, 0.0f, 0.0f});
                break;
            case ENTER_ABOVE:
                transform->SetLocalPosition({XOf(eventData.charaPosition), ABOVE_Y, 0.0f});
                break;
            case ENTER_BELOW:
                transform->SetLocalPosition({XOf(eventData.charaPosition), BELOW_Y, 0.0f});
                break;
            default:
                // Exits come here too: they start from where the slot stands.
                transform->SetLocalPosition(local);
                break;
        }
    }
    // The pictures load beside the chain; no movement waits for them.
    LoadImages(eventData.charaId, eventData.charaExpression);
    Move(chain);
}

void PatrolCharaController::LoadImages(std::int32_t charaId, const std::string& expression) {
    // No expression names no picture: the slot keeps the one it has.
    if (expression.empty()) return;
    struct Pair {
        std::shared_ptr<Engine::Sprite> front, back;
        int answers = 0;
    };
    // Front and back are applied together once both loads have answered. If either brings no
    // sprite, both images stay as they were.
    auto pair = std::make_shared<Pair>();
    Engine::ObjectRef<PatrolCharaController> self(this);
    auto done = [self, pair] {
        // A failure counts as an answer too: one sprite and one failure reach 2 and then stop at
        // the null check.
        if (++pair->answers < 2 || !pair->front || !pair->back) return;
        auto* slot = self.Get();
        if (!slot) return;
        if (slot->CharaImage) slot->CharaImage->SetSprite(pair->front);
        if (slot->CharaBackImage) slot->CharaBackImage->SetSprite(pair->back);
    };
    const std::string prefix = std::string(SD_BUNDLE) + std::to_string(charaId) + "_";
    // A picture that does not load leaves the previous one.
    FacadeBundles::Load(
        prefix + expression,
        [pair, done](const FacadeBundles::Data& data) {
            pair->front = FacadeBundles::FirstSprite(data);
            done();
        },
        [done](const std::string&) { done(); });
    FacadeBundles::Load(
        prefix + BACK_EXPRESSION,
        [pair, done](const FacadeBundles::Data& data) {
            pair->back = FacadeBundles::FirstSprite(data);
            done();
        },
        [done](const std::string&) { done(); });
}

void PatrolCharaController::Commit() {
    if (_committed) return;
    _committed = true;
    beforePosition = _row.charaPosition;
    emotion = _row.charaExpression;
}

void PatrolCharaController::Trigger(const char* name) {
    if (auto* animator = _animator.Get()) animator->SetTrigger(name);
}

void PatrolCharaController::Move(std::uint32_t chain) {
    auto* transform = GetTransform();
    Engine::ObjectRef<PatrolCharaController> self(this);
    auto next = [self, chain] {
        if (auto* slot = self.Get(); slot && slot->_chain == chain) slot->Walk(chain);
    };
    Tween::Tween tween;
    switch (_row.charaShow) {
        case ENTER_LEFT:
        case ENTER_RIGHT:
            tween = Tween::LocalMoveX(transform, XOf(_row.charaPosition), MOVE_TIME).SetEase(Ease::OutQuart);
            break;
        case ENTER_ABOVE:
        case ENTER_BELOW:
            tween = Tween::LocalMoveY(transform, 0.0f, MOVE_TIME);
            break;
        case EXIT_LEFT:
            tween = Tween::LocalMoveX(transform, -OFF_SCREEN_X, MOVE_TIME).SetEase(Ease::InQuart);
            break;
        case EXIT_RIGHT:
            tween = Tween::LocalMoveX(transform, OFF_SCREEN_X, MOVE_TIME).SetEase(Ease::InQuart);
            break;
        default:
            next();
            return;
    }
    // An entrance or exit takes over the row's position and expression here, so Walk and Turn then
    // find no change and pass straight on to the balloon.
    Commit();
    tween.OnComplete(next);
}

void PatrolCharaController::Walk(std::uint32_t chain) {
    // 0 means that no position has been remembered yet. A slot that stood at 3 walks to 5; one
    // already at 5 goes on to Turn.
    if (beforePosition == 0 || beforePosition == _row.charaPosition) {
        Turn(chain);
        return;
    }
    // Has to follow the comparison above, because it overwrites beforePosition. It overwrites
    // emotion as well, so Turn then goes straight to the balloon.
    Commit();
    Trigger(TRIGGER_MOVE);
    Engine::ObjectRef<PatrolCharaController> self(this);
    Tween::LocalMoveX(GetTransform(), XOf(_row.charaPosition), MOVE_TIME).OnComplete([self, chain] {
        if (auto* slot = self.Get(); slot && slot->_chain == chain) slot->Turn(chain);
    });
}

void PatrolCharaController::Turn(std::uint32_t chain) {
    // An empty row expression is found at index 0 and so counts as unchanged.
    if (emotion.empty() || emotion.find(_row.charaExpression) != std::string::npos) {
        Balloon(chain);
        return;
    }
    Commit();
    Trigger(TRIGGER_ON_BACK);
    Engine::ObjectRef<PatrolCharaController> self(this);
    // The back trigger is set now, the front trigger 0.2 seconds later, and only then does the
    // balloon follow.
    Tween::Tweens::DelayedCall(
        TURN_TIME,
        [self, chain] {
            auto* slot = self.Get();
            if (!slot || slot->_chain != chain) return;
            slot->Trigger(TRIGGER_ON_FRONT);
            slot->Balloon(chain);
        },
        true);
}

void PatrolCharaController::Balloon(std::uint32_t chain) {
    (void)chain;
    const std::string text = AC::ReplaceNewlineCode(_row.charamessage);
    if (MsgText) MsgText->SetText(text);
    if (text.empty()) {
        Trigger(TRIGGER_WAIT);
    } else {
        Trigger(TRIGGER_VIBE);
        if (auto* sound = Zelvin::Game::AppliSoundManager::Instance())
            sound->PlaySound(Zelvin::Game::Sound::CueSheetNames::GAME_SE, BALLOON_SOUND);
    }
    if (MsgImage) MsgImage->SetActive(!text.empty());
    // Catches rows that neither moved, walked nor turned, such as a slot's first one, so that the
    // next row has something to compare with.
    Commit();
    OnComplete();
    // PatrolController::IsProgress reads this before it allows a manual step.
    IsFinished = true;
}

void PatrolCharaController::Wait() {
    Trigger(TRIGGER_WAIT);
}

void PatrolCharaController::OnComplete() {
    // Taken out before it runs: a callback that starts the next row stores a new one in this
    // field, which must not be cleared afterwards.
    if (auto run = std::exchange(callback, nullptr)) run();
}

}  // namespace Page::Patrol
