/*
 * Shows the rewards of a friend-point draw in a fixed set of icon slots. Create fills the slots,
 * takes over the native back button and starts the animation. OnFinishAnimation then reveals the
 * OK button, and either OK or the back button ends in OnClickOkButton, which releases the back
 * button and runs the callback.
 */
#include "pages/gacha/GachaFriendPopup.h"

#include <string>
#include <utility>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "UI/Text.h"
#include "net/api/messages/GachaDraw.h"
#include "scene/AnimationController.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/icon/Icon.h"

namespace Page::Gacha {

void GachaFriendPopup::Create(std::shared_ptr<API::Gacha::GachaDrawResponse> response, Callback callback) {
    _gachaDrawResponse = std::move(response);
    _callback = std::move(callback);
    _isAnimationFinish = false;
    // The note and OK stay hidden until the animation ends, so the popup cannot be confirmed
    // early.
    if (auto* alert = _alertText.Get()) alert->GetGameObject()->SetActive(false);
    if (auto* ok = _okButton.Get()) ok->GetGameObject()->SetActive(false);

    // The handlers capture this reference by value and look the popup up when called, so they do
    // nothing once it is gone.
    Engine::ObjectRef<GachaFriendPopup> self(this);
    if (auto* navigator = AppliSceneManager::Instance())
        navigator->onNativeBackButton = [self] {
            if (auto* popup = self.Get()) popup->OnNativeBackButton();
        };
    if (auto* ok = _okButton.Get()) {
        // Create may run again on the same popup; without this, each run would add one more OK
        // handler.
        ok->onClick.RemoveAllListeners();
        ok->onClick.AddListener([self] {
            if (auto* popup = self.Get()) popup->OnClickOkButton();
        });
    }

    // Hides all slots first, so icons from an earlier, larger draw do not linger.
    for (auto& slot : iconList)
        if (auto* icon = slot.Get()) icon->GetGameObject()->SetActive(false);
    // The conditional yields a temporary copy in both cases, and binding it to a const reference
    // keeps it alive to the end of the function. A null response counts as no rewards.
    const auto& rewards = _gachaDrawResponse ? _gachaDrawResponse->Reward : std::vector<Logic::Reward>{};
    // The slots are a fixed set: rewards beyond them are reported, never written past the list.
    if (rewards.size() > iconList.size())
        Engine::Debug::LogWarning("gacha: " + std::to_string(rewards.size()) + " friend rewards for " +
                                  std::to_string(iconList.size()) + " slots; the rest are not shown");
    for (std::size_t i = 0; i < rewards.size() && i < iconList.size(); ++i) {
        auto* icon = iconList[i].Get();
        if (!icon) continue;
        icon->GetGameObject()->SetActive(true);
        icon->Create(rewards[i].assetId, rewards[i].referenceId, rewards[i].assetNumber, 0, 0);
    }

    auto finish = [self] {
        if (auto* popup = self.Get()) popup->OnFinishAnimation();
    };
    // Exactly one reward plays the single animation; none or several play the multi one. With no
    // controller the finish step runs at once, since otherwise OK would never appear.
    if (auto* animation = _animationController.Get())
        animation->AnimationStart(rewards.size() == 1 ? ONCE_TRIGGER : MULTI_TRIGGER, finish, false, true);
    else
        OnFinishAnimation();
}

void GachaFriendPopup::OnFinishAnimation() {
    if (auto* alert = _alertText.Get()) alert->GetGameObject()->SetActive(true);
    if (auto* ok = _okButton.Get()) ok->GetGameObject()->SetActive(true);
    _isAnimationFinish = true;
}

void GachaFriendPopup::OnNativeBackButton() {
    // A back press during the animation is ignored.
    if (_isAnimationFinish) OnClickOkButton();
}

void GachaFriendPopup::OnClickOkButton() {
    if (auto* navigator = AppliSceneManager::Instance()) navigator->ResetNativeBackButton();
    // The callback is emptied before it runs, so a second press finds nothing to call, and a
    // callback that sets a new one through Create does not lose it.
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace Page::Gacha
