/*
 * Plays the daily bonus as one coroutine: character, reward list and logo slide in, then three
 * messages are typed, the first with a voice and the second while today's reward is pushed. Each
 * stage calls Stop, starts its tweens and waits until the callback from Resume lets it go on.
 */
#include "pages/loginbonus/DailyLoginBonus.h"

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "media/AppliSoundManager.h"
#include "pages/loginbonus/LoginBonusAssets.h"

namespace Page::LoginBonus {

void DailyLoginBonus::SetMemberImage(int messageNum) {
    const auto names = _bonus.GetMemberImageList(messageNum);
    if (names.empty()) return;
    Assets::SetSprite(names.front(), {}, _memberImage.Get());
}

void DailyLoginBonus::Prepare() {
    SetMemberImage(1);
    _charaVoiceQueNames.clear();
    for (const auto& voice : _bonus.GetVoiceQueNameList())
        if (voice && !voice->empty()) _charaVoiceQueNames.push_back(*voice);
}

Engine::Routine DailyLoginBonus::StartAnimation() {
    using Platform::Tween::Ease;
    Stop();
    FadeInBalloon();
    EnterAnimation(_memberObj.Get(), "left", Ease::OutQuad, 0.0f, nullptr);
    EnterAnimation(_itemListObj.Get(), "right", Ease::OutQuad, 0.0f, nullptr);
    // The logo alone carries Resume, so the first message waits for the logo and not for the other
    // two slides.
    EnterAnimation(_logoObj.Get(), "top", Ease::InOutBack, LOGO_ENTER_TIME, Resume());
    co_await Engine::WaitUntil([this] { return !_isStop; });

    Stop();
    Message(Resume(), 1);
    if (!_charaVoiceQueNames.empty()) {
        if (auto* sound = Zelvin::Game::AppliSoundManager::Instance())
            sound->PlaySound(Logic::LoginBonus::GetVoiceQueSheet(), _charaVoiceQueNames.front(), nullptr,
                             false);
    }
    co_await WaitAndPause();

    Stop();
    SetMemberImage(2);
    Message(Resume(), 2);
    RewardMaskAnimation();
    co_await WaitAndPause();

    Stop();
    SetMemberImage(3);
    Message(Resume(), 3);
    co_await WaitAndPause();

    // No await stands between the blink and the flag, so a tap that finds the blink running
    // already counts as a Skip.
    ShowTap();
    _completeAll = true;
}

}  // namespace Page::LoginBonus
