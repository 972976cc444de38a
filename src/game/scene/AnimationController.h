#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SingletonFixture.h"
#include "app/ZelvinFixture.h"

// Starts the authored animation of its object and reports its end (the animation's last event
// calls AnimationEnd); a tap skips to the end when allowed. Authored events reach it by name:
// "AnimationEnd" and "PlaySe" (its text parameter is the cue).
class AnimationController : public Zelvin::Game::ZelvinFixture {
public:
    static constexpr const char* END_EVENT = "AnimationEnd";
    static constexpr const char* SE_EVENT = "PlaySe";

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

    // A copy (of a live object) keeps the settings and binds its own animator's events. Subclasses
    // give their own copies through Engine::Copyable.
    [[nodiscard]] std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::make_unique<AnimationController>(*this);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    int memberId = 0;
    // The animator's handler tokens; a copy has bound none of its own yet.
    struct Handlers {
        std::vector<int> tokens;
        Handlers() = default;
        Handlers(const Handlers&) {}
        Handlers& operator=(const Handlers&) { return *this; }
    };
    Handlers _eventHandlers;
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
