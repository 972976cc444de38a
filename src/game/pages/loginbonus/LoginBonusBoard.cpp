/*
 * Holds what the character boards share: it builds the reward cells, loads the theme and offers
 * the steps from which a derived StartAnimation is put together, such as slides, typed messages,
 * the pushed reward and the tap hint. Tweens and coroutine meet in _isStop: a tween's end runs the
 * callback from Resume, which clears the flag, and WaitAndPause goes on. Taps complete running
 * tweens until _completeAll is set, after which a tap ends the panel.
 */
#include "pages/loginbonus/LoginBonusBoard.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Input/Input.h"
#include "Text/Utf8.h"
#include "Tween/Sequence.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "pages/loginbonus/LoginBonusAssets.h"
#include "pages/loginbonus/LoginBonusItem.h"

namespace Page::LoginBonus {
namespace {

Engine::CanvasGroup* GroupOf(Engine::GameObject* object) {
    if (!object) return nullptr;
    auto* group = object->GetComponent<Engine::CanvasGroup>();
    // The group is added on first use, so an object can be faded without having a CanvasGroup set
    // up beforehand.
    return group ? group : object->AddComponent<Engine::CanvasGroup>();
}

}  // namespace

void LoginBonusBoard::Initialize(Logic::LoginBonus bonus, Callback callback) {
    // The tap hint and the message box are hidden before the panel takes over, so that neither
    // shows until ShowTap or FadeInBalloon brings it in.
    if (auto* tap = _tapObj.Get()) tap->SetActive(false);
    if (auto* group = GroupOf(_messageBox.Get())) group->alpha = 0.0f;
    LoginBonusPanel::Initialize(std::move(bonus), std::move(callback));
}

void LoginBonusBoard::Present() {
    if (auto* text = _messageText.Get()) text->SetText({});
    RenderReward();
    SetTheme();
    Prepare();
    // The animation starts last because it relies on the cells from RenderReward and on whatever
    // Prepare sets up.
    StartCoroutine(StartAnimation());
}

void LoginBonusBoard::RenderReward() {
    auto* templateItem = _itemOjb.Get();
    auto* list = _itemListObj.Get();
    if (!templateItem || !list) return;
    const int today = _bonus.Day();
    for (const auto& row : _bonus.Reward()) {
        auto* copy = Engine::Instantiate(templateItem->GetGameObject(), list->GetTransform());
        copy->SetActive(true);
        copy->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        auto* item = copy->GetComponent<LoginBonusItem>();
        item->Initialize(_bonus, row);
        // This cell is what RewardMaskAnimation pushes later; with no row for today the ref stays
        // unset and that step is left out.
        if (row.day == today) _loginBonusItem = item;
    }
}

void LoginBonusBoard::SetTheme() {
    Assets::LoadSprites(Assets::ThemeBundle(_bonus), {"logo", "frame", "balloon", "background"},
                        [self = Engine::ObjectRef<LoginBonusBoard>(this)](const Assets::Sprites& sprites) {
                            auto* board = self.Get();
                            if (!board) return;
                            const Engine::ObjectRef<Engine::Image>* images[] = {
                                &board->_logoImage, &board->_frameImage, &board->_balloonImage,
                                &board->_backgroundImage};
                            for (std::size_t i = 0; i < sprites.size() && i < std::size(images); ++i)
                                if (auto* image = images[i]->Get(); image && sprites[i])
                                    image->SetSprite(sprites[i]);
                        });
}

void LoginBonusBoard::EnterAnimation(Engine::GameObject* obj, const std::string& direction,
                                     Platform::Tween::Ease ease, float speed,
                                     std::function<void()> callback) {
    if (!obj) return;
    // Despite its name, speed is a duration in seconds, and 0 selects _animationSpeed.
    const float duration = speed != 0.0f ? speed : _animationSpeed;
    auto* rect = obj->GetTransform()->AsRect();
    auto* group = GroupOf(obj);
    group->alpha = 0.0f;
    // The resting place is read from the element itself, so this must be called while it stands
    // there; a call during a slide would take a midway point as the end.
    const Engine::Vector2 end = rect->AnchoredPosition();
    // The panel covers the screen: its size is the screen's in canvas units.
    const Engine::Vector2 screen = GetTransform()->AsRect()->GetRect().size();
    const Engine::Vector2 size = rect->GetRect().size();
    Engine::Vector2 start = end;
    if (direction == "left") {
        // The element starts just out of view if its anchor and pivot are centred: on a screen
        // 1000 wide, one 200 wide starts at x -600 from the left or 600 from the right. An unknown
        // direction leaves start equal to end, so the element only fades in.
        start.x = -(screen.x / 2.0f + size.x / 2.0f);
    } else if (direction == "right") {
        start.x = screen.x / 2.0f + size.x / 2.0f;
    } else if (direction == "top") {
        start.y = screen.y / 2.0f + size.y / 2.0f;
    }
    rect->SetAnchoredPosition(start);
    (void)Platform::Tween::Fade(group, 1.0f, FadeTime(duration));
    Platform::Tween::AnchorPos(rect, end, duration).SetEase(ease).OnComplete(std::move(callback));
}

void LoginBonusBoard::Message(std::function<void()> callback, int messageNum) {
    auto* label = _messageText.Get();
    if (!label) return;
    const std::string text = AC::ReplaceNewlineCode(_bonus.GetMessage(messageNum));
    label->SetText({});
    // Typing time grows with the length in UTF-16 units: 20 units at 0.05 take one second. A
    // character outside the basic plane counts as two.
    const float duration = static_cast<float>(Engine::Utf8::Utf16Length(text)) * _messageSpeed;
    Platform::Tween::Typewrite(label, text, duration, true).OnComplete(std::move(callback));
}

void LoginBonusBoard::RewardMaskAnimation() {
    auto* today = _loginBonusItem.Get();
    auto* mask = _maskObj.Get();
    auto* templateItem = _itemOjb.Get();
    // No reward row for today: nothing to push; the messages go on.
    if (!today || !mask || !templateItem) return;
    mask->SetActive(true);
    // The cell in the list turns transparent but stays active, so it keeps its place while the
    // copy under the mask is seen instead.
    GroupOf(today->GetGameObject())->alpha = 0.0f;
    // The index lies past the number of reward rows, for example 8 for seven rows, so that the
    // mask is drawn after the cells beside it.
    mask->GetTransform()->SetSiblingIndex(static_cast<int>(_bonus.Reward().size()) + 1);
    auto* copy = Engine::Instantiate(templateItem->GetGameObject(), mask->GetTransform());
    copy->SetActive(true);
    auto* pushed = copy->GetComponent<LoginBonusItem>();
    pushed->Initialize(_bonus, _bonus.GetRewardByDay(_bonus.Day()));
    // The position is read now and not when the cells are made, since RenderReward puts each of
    // them at the origin first.
    copy->GetTransform()->SetLocalPosition(today->GetTransform()->LocalPosition());
    pushed->StartAnimation(nullptr);
    _pushedItem = pushed;
}

void LoginBonusBoard::ShowTap() {
    auto* tap = _tapObj.Get();
    if (!tap) return;
    tap->SetActive(true);
    auto* group = GroupOf(tap);
    group->alpha = 0.0f;
    auto blink = Platform::Tween::Tweens::NewSequence();
    blink.Append(Platform::Tween::Fade(group, 1.0f, TAP_BLINK_TIME))
        .AppendInterval(TAP_BLINK_TIME)
        .Append(Platform::Tween::Fade(group, 0.0f, TAP_BLINK_TIME));
    // A count of -1 repeats without end. One round is fade in, hold and fade out, three times
    // TAP_BLINK_TIME.
    blink.SetLoops(-1);
}

void LoginBonusBoard::FadeInBalloon() {
    auto* group = GroupOf(_messageBox.Get());
    if (!group) return;
    group->alpha = 0.0f;
    (void)Platform::Tween::Fade(group, 1.0f, BALLOON_FADE_TIME);
}

std::function<void()> LoginBonusBoard::Resume() {
    return [self = Engine::ObjectRef<LoginBonusBoard>(this)] {
        if (auto* board = self.Get()) board->_isStop = false;
    };
}

Engine::Routine LoginBonusBoard::WaitAndPause() {
    // The wait for the flag comes first, so the pause of _interval is counted from the end of the
    // message, even when a tap completed it early.
    co_await Engine::WaitUntil([this] { return !_isStop; });
    co_await Engine::WaitForSeconds(_interval);
}

void LoginBonusBoard::Update() {
    if (!TakesInput() || !Engine::Input::GetMouseButtonDown(0)) return;
    if (_completeAll) {
        Skip();
    } else {
        // Completing the tweens also runs their callbacks, so a tap in mid-message shows the whole
        // text and lets the coroutine go on to its pause.
        Platform::Tween::Tweens::CompleteAll();
    }
}

}  // namespace Page::LoginBonus
