/*
 * Shows a limited bonus: Present builds the strip of day cells, theme, period and pickup notice,
 * then starts a coroutine that pushes today's cell while the strip slides one step, and ends in a
 * reward popup. RenderReward must run before the coroutine, because it finds today's cell and sets
 * the position the slide starts from. A tap can shorten the slide, but only the popup's callback
 * ends the panel here.
 */
#include "pages/loginbonus/EventLoginBonus.h"

#include <algorithm>
#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Input/Input.h"
#include "Time/DateTime.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "model/TextUtil.h"
#include "pages/loginbonus/LoginBonusAssets.h"
#include "pages/loginbonus/LoginBonusItem.h"
#include "pages/loginbonus/LoginBonusPopup.h"

namespace Page::LoginBonus {
namespace {

std::string DateOf(const std::string& text) {
    // Text that does not parse gives an empty string, so that side of the period stays blank.
    const auto date = Engine::DateTime::TryParse(text);
    return date ? date->ToString("yyyy/MM/dd") : std::string{};
}

}  // namespace

void EventLoginBonus::Present() {
    RenderReward();
    SetTheme();
    SetPeriod();
    SetPickupReward();
    StartCoroutine(StartAnimation());
}

Engine::Vector3 EventLoginBonus::GetListPosition(int day) const {
    auto* strip = _itemListObj.Get();
    if (!strip) return {};
    const Engine::Vector3 p = strip->GetTransform()->LocalPosition();
    float width = 0.0f;
    if (auto* cell = _itemOjb.Get()) width = cell->GetTransform()->AsRect()->SizeDelta().x;
    float spacing = 0.0f;
    if (auto* layout = strip->GetComponent<Engine::HorizontalLayoutGroup>()) spacing = layout->spacing;
    // The result is relative to where the strip stands now, so calls add up. With cells 100 wide,
    // spacing 10 and the strip at x 0, day 1 gives -110 and day -1 gives 110; anything below -1
    // counts as -1.
    return {p.x - static_cast<float>(std::max(day, -1)) * (width + spacing), p.y, 0.0f};
}

void EventLoginBonus::RenderReward() {
    auto* templateItem = _itemOjb.Get();
    auto* strip = _itemListObj.Get();
    if (!templateItem || !strip) return;
    const int today = _bonus.Day();
    for (const auto& row : _bonus.Reward()) {
        auto* copy = Engine::Instantiate(templateItem->GetGameObject(), strip->GetTransform());
        copy->SetActive(true);
        auto* item = copy->GetComponent<LoginBonusItem>();
        item->Initialize(_bonus, row);
        if (row.day == today) _loginBonusItem = item;
    }
    // The strip starts one step short of today, and StartListAnimation adds the last step. With a
    // step of 110 and a preset x of 0, day 3 starts at -110 and ends at -220, while day 1 starts
    // at 110 and ends at 0.
    strip->GetTransform()->SetLocalPosition(GetListPosition(today - 2));
}

void EventLoginBonus::SetTheme() {
    Assets::LoadSprites(Assets::ThemeBundle(_bonus), {"logo", "frame", "background", "marker"},
                        [self = Engine::ObjectRef<EventLoginBonus>(this)](const Assets::Sprites& sprites) {
                            auto* panel = self.Get();
                            // LoadSprites keeps the order of the names and puts null for a missing
                            // sprite, so the indexes below hold. Both markers share sprite 3.
                            if (!panel || sprites.size() < 4) return;
                            const std::pair<Engine::ObjectRef<Engine::Image>*, std::size_t> images[] = {
                                {&panel->_logoImage, 0},
                                {&panel->_frameImage, 1},
                                {&panel->_backgroundImage, 2},
                                {&panel->_markerImage1, 3},
                                {&panel->_markerImage2, 3}};
                            for (const auto& [image, index] : images)
                                if (auto* live = image->Get(); live && sprites[index])
                                    live->SetSprite(sprites[index]);
                        });
}

void EventLoginBonus::SetPeriod() {
    if (auto* period = _periodText.Get())
        period->SetText(DateOf(_bonus.Master().startAt) + " 〜 " + DateOf(_bonus.Master().endAt));
}

void EventLoginBonus::SetPickupReward() {
    const auto pickup = _bonus.PickupReward();
    auto* notice = _pickupObj.Get();
    // Day 0 stands for no pickup reward, and the notice is hidden.
    if (pickup.day == 0) {
        if (notice) notice->SetActive(false);
        return;
    }
    if (notice) notice->SetActive(true);
    if (auto* text = _pickupText.Get()) {
        // The wording is read from the label itself and the placeholder is used up by the
        // replacement, so this fills in the day once per label.
        std::string wording = text->GetText();
        Logic::Text::ReplaceAll(wording, DAY_PLACEHOLDER, std::to_string(pickup.day));
        text->SetText(wording);
    }
    Assets::SetRewardIcon(pickup, _pickupItemImage.Get(), _pickupNumber.Get());
}

void EventLoginBonus::StartListAnimation(std::function<void()> callback) {
    auto* strip = _itemListObj.Get();
    if (!strip) {
        // Without a strip the callback still has to run, or StartAnimation would wait for _slid
        // for good.
        if (callback) callback();
        return;
    }
    Platform::Tween::LocalMoveX(strip->GetTransform(), GetListPosition(1).x, _animationSpeed)
        .OnComplete(std::move(callback));
}

Engine::Routine EventLoginBonus::StartAnimation() {
    co_await Engine::WaitForSeconds(_interval);
    // The flag is cleared before the slide starts, so a callback that comes at once is not lost.
    _slid = false;
    // A bonus without today's row has nothing to push; the strip still slides.
    if (auto* today = _loginBonusItem.Get()) today->StartAnimation(nullptr);
    StartListAnimation([self = Engine::ObjectRef<EventLoginBonus>(this)] {
        if (auto* panel = self.Get()) panel->_slid = true;
    });
    co_await Engine::WaitUntil([this] { return _slid; });
    co_await Engine::WaitForSeconds(_interval);

    // Set before the popup opens, so that from here on a tap no longer completes tweens through
    // Update.
    _completeAll = true;
    LoginBonusPopup::Open(_completePopup.Get(), _bonus, _bonus.GetRewardByDay(_bonus.day),
                          [self = Engine::ObjectRef<EventLoginBonus>(this)] {
                              if (auto* panel = self.Get()) panel->Skip();
                          });
}

void EventLoginBonus::Update() {
    if (_completeAll || !TakesInput() || !Engine::Input::GetMouseButtonDown(0)) return;
    // Completing the slide runs its callback, which sets _slid. The two waits of _interval are not
    // tweens and still take their full time.
    Platform::Tween::Tweens::CompleteAll();
}

}  // namespace Page::LoginBonus
