/*
 * Presents a birthday bonus as a chain of events: Present fills in the pictures, the message and
 * one hidden reward cell, an animator event makes StartItemAnimation reveal that cell, and the end
 * of its push starts a timer that opens the reward popup. The button and the popup both end the
 * panel through Skip. The steps share the pending timer, which Skip and OnDestroy cancel.
 */
#include "pages/loginbonus/BirthdayLoginBonus.h"

#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/TimerManager.h"
#include "pages/loginbonus/LoginBonusAssets.h"
#include "pages/loginbonus/LoginBonusItem.h"
#include "pages/loginbonus/LoginBonusPopup.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"

namespace Page::LoginBonus {

void BirthdayLoginBonus::Awake() {
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) return;
    // The handlers hold a ref instead of this, because an event, a load or a timer can arrive
    // after the panel has gone; Get then gives null and nothing happens.
    Engine::ObjectRef<BirthdayLoginBonus> self(this);
    animator->AddEventHandler(
        ITEM_EVENT,
        [self] {
            if (auto* panel = self.Get()) panel->StartItemAnimation();
        },
        self);
    animator->AddEventHandler(
        STAMP_EVENT,
        [self] {
            if (auto* panel = self.Get()) panel->StartStampAnimation();
        },
        self);
}

void BirthdayLoginBonus::OnDestroy() {
    CancelDialog();
}

void BirthdayLoginBonus::Present() {
    if (auto* button = _skipButton.Get()) {
        button->onClick.AddListener([self = Engine::ObjectRef<BirthdayLoginBonus>(this)] {
            if (auto* panel = self.Get()) panel->Skip();
        });
    }
    SetTheme(nullptr);
}

void BirthdayLoginBonus::SetTheme(std::function<void()>) {
    Engine::ObjectRef<BirthdayLoginBonus> self(this);
    // LoadTogether is all or nothing, so one failed bundle leaves both images as they are. The
    // faces load in a call of their own and do not depend on this one.
    Assets::LoadTogether(
        {Assets::EventThemeBundle(_bonus, "background"), Assets::EventThemeBundle(_bonus, "name")},
        [self](const Assets::Sprites& sprites) {
            auto* panel = self.Get();
            if (!panel) return;
            if (auto* image = panel->_background.Get(); image && sprites[0]) image->SetSprite(sprites[0]);
            if (auto* image = panel->_name.Get(); image && sprites[1]) image->SetSprite(sprites[1]);
        });
    Assets::LoadTogether(_bonus.GetMemberImageList(1), [self](const Assets::Sprites& sprites) {
        auto* panel = self.Get();
        if (!panel) return;
        // Pictures are matched to faces by position. With three pictures _happy keeps the one it
        // has, and a fifth picture is ignored.
        const Engine::ObjectRef<Engine::Image>* faces[] = {&panel->_nomal, &panel->_surprise, &panel->_shy,
                                                           &panel->_happy};
        for (std::size_t i = 0; i < sprites.size() && i < std::size(faces); ++i)
            if (auto* image = faces[i]->Get(); image && sprites[i]) image->SetSprite(sprites[i]);
    });
    if (auto* message = _message.Get()) message->SetText(AC::ReplaceNewlineCode(_bonus.GetMessage(1)));

    auto* templateItem = _itemObj.Get();
    auto* parent = _iconRect.Get();
    if (!templateItem || !parent) return;
    auto* copy = Engine::Instantiate(templateItem->GetGameObject(), parent);
    copy->GetTransform()->AsRect()->SetAnchoredPosition(ITEM_POSITION);
    auto* item = copy->GetComponent<LoginBonusItem>();
    _loginBonusItem = item;
    // The copy is active while Initialize fills it in, then stays hidden until StartItemAnimation
    // shows it.
    copy->SetActive(true);
    item->Initialize(_bonus, _bonus.GetRewardByDay(bonusDay));
    copy->SetActive(false);
}

void BirthdayLoginBonus::StartItemAnimation() {
    auto* item = _loginBonusItem.Get();
    if (!item || Ended()) return;
    item->GetGameObject()->SetActive(true);
    item->StartAnimation([self = Engine::ObjectRef<BirthdayLoginBonus>(this)] {
        auto* panel = self.Get();
        // The push takes time and the panel may have been skipped meanwhile, so Ended is tested
        // again before a timer starts.
        if (!panel || panel->Ended()) return;
        // A second animation event would otherwise leave two timers running and open two popups.
        panel->CancelDialog();
        panel->_dialogTimer = TimerManager::SetTimeout(
            [self] {
                auto* live = self.Get();
                if (!live) return;
                // This timer has fired, so its handle is dropped first: DialogPending turns false
                // and a later CancelDialog has nothing to clear.
                live->_dialogTimer = {};
                live->ShowDialog();
            },
            DIALOG_DELAY);
    });
}

void BirthdayLoginBonus::ShowDialog() {
    LoginBonusPopup::Open(_completePopup.Get(), _bonus, _bonus.GetRewardByDay(bonusDay),
                          [self = Engine::ObjectRef<BirthdayLoginBonus>(this)] {
                              if (auto* panel = self.Get()) panel->Skip();
                          });
}

void BirthdayLoginBonus::CancelDialog() {
    if (_dialogTimer) TimerManager::ClearTimeout(std::exchange(_dialogTimer, {}));
}

void BirthdayLoginBonus::Skip() {
    // The popup must not open over the next panel or the home screen.
    CancelDialog();
    LoginBonusPanel::Skip();
}

}  // namespace Page::LoginBonus
