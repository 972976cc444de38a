#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Component.h"
#include "Core/Object.h"
#include "Core/Routine.h"
#include "Tween/Ease.h"
#include "pages/loginbonus/LoginBonusItem.h"
#include "pages/loginbonus/LoginBonusPanel.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Page::LoginBonus {

// What the daily and the beginner panels share: a themed board of day cells, characters that
// enter and speak three messages, the push of today's cell, and a blinking tap prompt. A tap
// completes every running tween until the prompt is up; the first tap after it ends the panel.
class LoginBonusBoard : public Engine::WithRefs<LoginBonusBoard, LoginBonusPanel> {
public:
    static constexpr float BALLOON_FADE_TIME = 1.2f;
    static constexpr float LOGO_ENTER_TIME = 1.2f;
    static constexpr float TAP_BLINK_TIME = 0.6f;

    Engine::ObjectRef<LoginBonusItem> _itemOjb;
    Engine::ObjectRef<Engine::GameObject> _messageBox;
    Engine::ObjectRef<Engine::GameObject> _logoObj;
    Engine::ObjectRef<Engine::GameObject> _itemListObj;
    Engine::ObjectRef<Engine::GameObject> _tapObj;
    Engine::ObjectRef<Engine::GameObject> _maskObj;
    Engine::ObjectRef<Engine::Text> _messageText;
    Engine::ObjectRef<Engine::Image> _backgroundImage;
    Engine::ObjectRef<Engine::Image> _logoImage;
    Engine::ObjectRef<Engine::Image> _frameImage;
    Engine::ObjectRef<Engine::Image> _balloonImage;

    bool _completeAll = false;
    Engine::ObjectRef<LoginBonusItem> _loginBonusItem;
    float _interval = 1.5f;
    float _messageSpeed = 0.05f;
    float _animationSpeed = 1.0f;
    std::vector<std::string> _charaVoiceQueNames;

    void Initialize(Logic::LoginBonus bonus, Callback callback) override;

    void RenderReward();
    void SetTheme();
    // Slides `obj` in from "left", "right" or "top" (any other text leaves it in place) while
    // it fades in; `speed` 0 takes `_animationSpeed`.
    void EnterAnimation(Engine::GameObject* obj, const std::string& direction, Platform::Tween::Ease ease,
                        float speed, std::function<void()> callback);
    // Types message `messageNum` of the day, then calls back.
    void Message(std::function<void()> callback, int messageNum);
    // Hides today's cell and pushes a copy of it over the others.
    void RewardMaskAnimation();
    void ShowTap();

    // The cell pushed over the list (none before message 2).
    [[nodiscard]] LoginBonusItem* PushedItem() const { return _pushedItem.Get(); }
    // Waiting for an entrance, a message or the pictures of a message.
    [[nodiscard]] bool IsStop() const { return _isStop; }

protected:
    void Present() override;
    void Update() override;
    // The presentation, resumed once per frame.
    virtual Engine::Routine StartAnimation() = 0;
    // How long an entering element takes to fade in when it slides for `duration`.
    [[nodiscard]] virtual float FadeTime(float duration) const = 0;
    // What the panel adds before its presentation starts.
    virtual void Prepare() {}
    // Sets the routine's flag; completion actions clear it.
    void Stop() { _isStop = true; }
    [[nodiscard]] std::function<void()> Resume();
    // Waits until the flag is clear, then `_interval` (never shortened by a tap).
    [[nodiscard]] Engine::Routine WaitAndPause();
    void FadeInBalloon();

    bool _isStop = false;

private:
    Engine::ObjectRef<LoginBonusItem> _pushedItem;

public:
    static constexpr auto REFS = Engine::Refs(
        &LoginBonusBoard::_itemOjb, &LoginBonusBoard::_messageBox, &LoginBonusBoard::_logoObj,
        &LoginBonusBoard::_itemListObj, &LoginBonusBoard::_tapObj, &LoginBonusBoard::_maskObj,
        &LoginBonusBoard::_messageText, &LoginBonusBoard::_backgroundImage, &LoginBonusBoard::_logoImage,
        &LoginBonusBoard::_frameImage, &LoginBonusBoard::_balloonImage,
        Engine::RunTime(&LoginBonusBoard::_loginBonusItem), Engine::RunTime(&LoginBonusBoard::_pushedItem));
};

}  // namespace Page::LoginBonus
