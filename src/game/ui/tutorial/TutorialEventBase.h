#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Tween/Tween.h"
#include "app/ZelvinFixture.h"

namespace Components::Tutorial {

enum class TutorialStatus : std::int32_t { PAUSE = 1, INPROGRESS = 2, FINISH = 3 };
enum class FocusType : std::int32_t { MASK = 0, MASK2 = 1, ZOOM = 2, ZOOM_HIDE = 3, MASK_HIDE = 4 };
enum class CharacterPosition : std::int32_t { Left2 = 1, Left = 2, Middle = 3, Right = 4, Right2 = 5 };

// One actor's job for one talk row.
struct TutorialEventData {
    std::int32_t charaId = 0;
    std::int32_t animationId = 0;
    std::int32_t focusIndex = 0;
    std::int32_t activeIndex = 0;
    std::string name{};
    std::string message{};
    float showTime = 0.0f;
    FocusType focusType = FocusType::MASK;
};

// An actor of the talk: plays its part of a row and calls back once when the player may go on.
class TutorialEventBase : public Zelvin::Game::ZelvinFixture {
public:
    using Callback = std::function<void()>;

    virtual void StartAction(const TutorialEventData& eventData, Callback callback) {
        (void)eventData;
        (void)callback;
    }

    // Whether the player tapped the screen in this frame: mouse button 0 pressed or the first
    // touch begun. A touch that also stands in for the mouse is one tap.
    [[nodiscard]] static bool TappedThisFrame();
};

// The tap rule of the character, message and focus actors: a tap on a finished part calls back
// (once); a tap on a running part marks it finished (the actor may jump its tweens to the end).
class TutorialTapActor : public TutorialEventBase {
public:
    // Calls back at once.
    void Complete();

    Callback _callback;
    bool _completeAll = false;

protected:
    void Update() override;
    // The part is done: the next tap goes on.
    void MarkComplete() { _completeAll = true; }
    // A tap while the part still runs.
    virtual void SkipToEnd() {}
    // A new row begins: earlier taps (a tap while no row ran) count for nothing.
    void BeginPart(Callback callback) {
        _callback = std::move(callback);
        _completeAll = false;
    }
};

// A tap actor whose part is one tween: a tap jumps it to its end without its end action, and it
// stops while the app is in the background.
class TutorialTweenActor : public TutorialTapActor {
public:
    Platform::Tween::Tween _sequence;

protected:
    void SkipToEnd() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;
};

}  // namespace Components::Tutorial
