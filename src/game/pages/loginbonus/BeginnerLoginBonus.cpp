/*
 * Plays the beginner login bonus: up to three members beside a balloon that shows three messages
 * in turn. StartAnimation is the script, a coroutine that stops, starts a part with Resume() as
 * its callback and waits until _isStop clears. SetMemberImage loads the members of one message and
 * ShowMembers picks the layout for their number.
 */
#include "pages/loginbonus/BeginnerLoginBonus.h"

#include <memory>
#include <utility>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "UI/Image.h"
#include "pages/loginbonus/LoginBonusAssets.h"

namespace Page::LoginBonus {
namespace {

void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

void SetPicture(const Engine::ObjectRef<Engine::Image>& image,
                const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* live = image.Get(); live && sprite) live->SetSprite(sprite);
}

}  // namespace

void BeginnerLoginBonus::Initialize(Logic::LoginBonus bonus, Callback callback) {
    SetActive(_memberRight, false);
    SetActive(_memberRightDuo, false);
    LoginBonusBoard::Initialize(std::move(bonus), std::move(callback));
}

// One member stands left, two stand left and right, three stand left with a pair on the right. A
// count of 0 or above 3 hides them all.
void BeginnerLoginBonus::ShowMembers(std::size_t count) {
    SetActive(_memberLeft, count >= 1 && count <= 3);
    SetActive(_memberRight, count == 2);
    SetActive(_memberRightDuo, count == 3);
}

void BeginnerLoginBonus::SetMemberImage(std::function<void()> callback, int messageNum) {
    // The old members are hidden while the new pictures load, so they are not seen with the next
    // message.
    ShowMembers(0);
    const auto names = _bonus.GetMemberImageList(messageNum);
    // Both handlers share one callback and empty it as they take it, so it runs at most once. It
    // may be null, and it is not run when the panel has gone.
    auto once = std::make_shared<std::function<void()>>(std::move(callback));
    Engine::ObjectRef<BeginnerLoginBonus> self(this);
    const std::size_t count = names.size();
    Assets::LoadTogether(
        names,
        [self, once, count](const Assets::Sprites& sprites) {
            auto* panel = self.Get();
            if (!panel) return;
            panel->ShowMembers(count);
            if (count >= 1) SetPicture(panel->_memberLeftImage, sprites[0]);
            if (count == 2) SetPicture(panel->_memberRightImage, sprites[1]);
            if (count == 3) {
                SetPicture(panel->_memberRightDuoLeftImage, sprites[1]);
                SetPicture(panel->_memberRightDuoRightImage, sprites[2]);
            }
            if (auto run = std::exchange(*once, nullptr)) run();
        },
        [self, once, count] {
            auto* panel = self.Get();
            if (!panel) return;
            // The second handler has no sprites: the layout still changes and the callback still
            // runs, so the script goes on with the pictures it had.
            panel->ShowMembers(count);
            if (auto run = std::exchange(*once, nullptr)) run();
        });
}

Engine::Routine BeginnerLoginBonus::StartAnimation() {
    using Platform::Tween::Ease;
    Stop();
    // The script waits for the pictures here because the entrances below ask which right side is
    // active, and ShowMembers decides that only after loading.
    SetMemberImage(Resume(), 1);
    co_await Engine::WaitUntil([this] { return !_isStop; });

    Stop();
    FadeInBalloon();
    EnterAnimation(_memberLeft.Get(), "left", Ease::OutQuad, 0.0f, nullptr);
    if (auto* duo = _memberRightDuo.Get(); duo && duo->ActiveSelf())
        EnterAnimation(duo, "right", Ease::OutQuad, 0.0f, nullptr);
    if (auto* right = _memberRight.Get(); right && right->ActiveSelf())
        EnterAnimation(right, "right", Ease::OutQuad, 0.0f, nullptr);
    // Only the logo's entrance carries Resume(), so the wait ends with the logo, not with the
    // members.
    EnterAnimation(_logoObj.Get(), "top", Ease::InOutBack, LOGO_ENTER_TIME, Resume());
    co_await Engine::WaitUntil([this] { return !_isStop; });

    Stop();
    Message(Resume(), 1);
    co_await WaitAndPause();

    Stop();
    // No callback this time: the message resumes the script, so slow pictures do not hold it up.
    SetMemberImage(nullptr, 2);
    Message(Resume(), 2);
    RewardMaskAnimation();
    co_await WaitAndPause();

    Stop();
    SetMemberImage(nullptr, 3);
    Message(Resume(), 3);
    co_await WaitAndPause();

    ShowTap();
    _completeAll = true;
}

}  // namespace Page::LoginBonus
