#pragma once

#include <functional>
#include <string>

#include "app/SingletonFixture.h"
#include "app/ZelvinFixture.h"

// Starts the authored animation of its object and reports its end (the animation's last event
// calls AnimationEnd); a tap skips to the end when allowed.
class AnimationController : public Zelvin::Game::ZelvinFixture {
public:
    std::function<void()> endCallback;
    bool isHideWhenAnimationEnd = false;
    bool allowSkip = false;

    void SetMemberId(int value) { memberId = value; }

    virtual void AnimationStart(std::function<void()> callback, bool isHide, bool allowSkip);
    void AnimationStart(const std::string& triggerName, std::function<void()> callback, bool isHide,
                        bool allowSkip);
    void PlayState(const std::string& stateName, std::function<void()> callback, bool isHide, bool allowSkip);
    virtual void AnimationEnd();
    void AnimationPause(bool isPause);
    void SkipAnimation();
    void SkipAnimationForce();
    void PlaySe(const std::string& cueName);

protected:
    void Update() override;

private:
    int memberId = 0;
};

// The menu panel.
class Menu : public Zelvin::Util::SingletonFixture<Menu> {
public:
    static constexpr bool CREATE_IF_MISSING = false;

    Engine::ObjectRef<AnimationController> animationController;

    void Show();
    void OnClickClose();
    void SetVisible(bool isVisible);
};
