/*
 * Fills one day cell and plays the push that grants its reward. The push is a chain of callbacks:
 * the scale tween ends, the glow starts turning, the push animation plays, and OnPushEnd leaves
 * the cell received and calls the caller back.
 */
#include "pages/loginbonus/LoginBonusItem.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/loginbonus/LoginBonusAssets.h"
#include "scene/AnimationController.h"

namespace Page::LoginBonus {
namespace {

constexpr std::string_view BIRTHDAY = "Birthday";

void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

}  // namespace

void LoginBonusItem::Initialize(Logic::LoginBonus bonus, const DTO::DTOLoginBonusReward& reward) {
    _reward = reward;
    // A birthday cell shows neither day nor number, and its glow and received mark stay as the
    // template has them.
    if (bonus.Master().type == BIRTHDAY) {
        if (auto* day = _day.Get()) day->GetGameObject()->SetActive(false);
        if (auto* number = _numberImage.Get()) number->GetGameObject()->SetActive(false);
    } else {
        if (auto* day = _day.Get()) day->SetText(std::to_string(reward.day));
        SetActive(_effect, false);
        SetActive(_getObj, false);
        Assets::SetSprite(Assets::ThemeBundle(bonus), "number", _numberImage.Get());
    }
    // Strictly earlier days count as received: with Day() at 3, cells 1 and 2 get the mark while
    // cell 3 waits for its push.
    if (reward.day < bonus.Day()) {
        SetActive(_getObj, true);
        if (auto* animation = GetComponent<AnimationController>())
            animation->AnimationStart(RECEIVE_TRIGGER, nullptr, false, false);
    }
    Assets::SetRewardIcon(reward, _itemImage.Get(), _itemNumber.Get());
}

void LoginBonusItem::StartAnimation(std::function<void()> callback) {
    _pushCallback = std::move(callback);
    Engine::ObjectRef<LoginBonusItem> self(this);
    Platform::Tween::Scale(GetTransform(), PUSH_SCALE, PUSH_TIME).OnComplete([self] {
        auto* item = self.Get();
        if (!item) return;
        if (auto* effect = item->_effect.Get()) {
            effect->SetActive(true);
            // Each loop starts again from the first angle; the template's glow is square and looks
            // the same after half a turn, so the jump does not show.
            item->_glow = Platform::Tween::LocalRotateZ(effect->GetTransform(), GLOW_ANGLE, GLOW_TIME)
                              .SetEase(Platform::Tween::Ease::Linear)
                              .SetLoops(-1, Platform::Tween::LoopType::Restart);
        }
        if (auto* animation = item->GetComponent<AnimationController>()) {
            animation->AnimationStart(
                PUSH_TRIGGER,
                [self] {
                    if (auto* live = self.Get()) live->OnPushEnd();
                },
                false, false);
        } else {
            // Without an AnimationController the push ends as soon as the cell has grown, so the
            // callback still runs.
            item->OnPushEnd();
        }
    });
}

void LoginBonusItem::OnPushEnd() {
    if (auto* animation = GetComponent<AnimationController>())
        animation->AnimationStart(RECEIVE_TRIGGER, nullptr, false, false);
    // Emptied before the call, so it runs once and may itself start a new push without losing the
    // new callback.
    if (auto callback = std::exchange(_pushCallback, nullptr)) callback();
}

}  // namespace Page::LoginBonus
