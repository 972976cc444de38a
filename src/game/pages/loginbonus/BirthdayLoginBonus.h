#pragma once

#include <functional>

#include "Core/Component.h"
#include "Core/Object.h"
#include "Core/Routine.h"
#include "pages/loginbonus/LoginBonusItem.h"
#include "pages/loginbonus/LoginBonusPanel.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Page::LoginBonus {

// A character's birthday: four expressions, the birthday message and one reward that the panel's
// own animation reveals (it calls StartItemAnimation), then the reward popup. The skip button
// ends it at any moment.
class BirthdayLoginBonus : public Engine::Copyable<BirthdayLoginBonus, LoginBonusPanel> {
public:
    static constexpr const char* ITEM_EVENT = "StartItemAnimation";
    static constexpr const char* STAMP_EVENT = "StartStampAnimation";
    static constexpr float DIALOG_DELAY = 2.0f;
    static constexpr Engine::Vector2 ITEM_POSITION{20.0f, 0.0f};

    Engine::ObjectRef<Engine::Image> _background;
    Engine::ObjectRef<Engine::Image> _nomal;
    Engine::ObjectRef<Engine::Image> _surprise;
    Engine::ObjectRef<Engine::Image> _shy;
    Engine::ObjectRef<Engine::Image> _happy;
    Engine::ObjectRef<Engine::Image> _name;
    Engine::ObjectRef<Engine::Image> _logoBack;
    Engine::ObjectRef<Engine::Text> _message;
    Engine::ObjectRef<AnimationController> _animationController;
    Engine::ObjectRef<LoginBonusItem> _itemObj;
    Engine::ObjectRef<Engine::RectTransform> _iconRect;
    Engine::ObjectRef<Engine::GameObject> _completePopup;
    Engine::ObjectRef<ButtonBase> _skipButton;
    Engine::ObjectRef<LoginBonusItem> _loginBonusItem;
    int bonusDay = 1;

    void Skip() override;
    // `callback` is not used.
    void SetTheme(std::function<void()> callback);
    // Called by the panel's animation: reveals the reward and pushes it; the popup follows 2 s
    // after the push has ended.
    void StartItemAnimation();
    void StartStampAnimation() {}
    void ShowDialog();

    [[nodiscard]] bool DialogPending() const { return static_cast<bool>(_dialogTimer); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Present() override;

private:
    void CancelDialog();
    Engine::Coroutine _dialogTimer;

public:
    static constexpr auto REFS = Engine::Refs(
        &BirthdayLoginBonus::_background, &BirthdayLoginBonus::_nomal, &BirthdayLoginBonus::_surprise,
        &BirthdayLoginBonus::_shy, &BirthdayLoginBonus::_happy, &BirthdayLoginBonus::_name,
        &BirthdayLoginBonus::_logoBack, &BirthdayLoginBonus::_message,
        &BirthdayLoginBonus::_animationController, &BirthdayLoginBonus::_itemObj,
        &BirthdayLoginBonus::_iconRect, &BirthdayLoginBonus::_completePopup, &BirthdayLoginBonus::_skipButton,
        Engine::RunTime(&BirthdayLoginBonus::_loginBonusItem));
};

}  // namespace Page::LoginBonus
