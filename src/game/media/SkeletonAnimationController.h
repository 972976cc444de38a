#pragma once

#include <functional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Core/Routine.h"

namespace Platform::Skeleton {
class SkeletonCore;
class TrackEntry;
}  // namespace Platform::Skeleton

// Plays a figure's named animations from the common reset pose: once with a completion callback
// (optionally brought forward by a tap), looped, or looped for a time; and sets its speed.
class SkeletonAnimationController : public Engine::Behaviour {
public:
    static constexpr const char* COMMON_RESET_MOTION = "00_reset";
    using Callback = std::function<void()>;

    Callback _endCallback;
    int _trackIndex = 0;
    bool _allowSkip = false;
    // The figure on this object (world or UI), taken by every start.
    Engine::ObjectRef<Platform::Skeleton::SkeletonCore> skeletonAnimation;

    // Once; `callback` at its end. An animation the figure lacks calls back at once.
    void AnimationStart(int trackIndex, const std::string& animationName, Callback callback, bool allowSkip);
    // Looped for `timer` seconds, then the track is emptied and `callback` runs.
    void AnimationStart(int trackIndex, const std::string& animationName, float timer, Callback callback,
                        bool allowSkip);
    void AnimationLoop(int trackIndex, const std::string& animationName);
    void AnimationStop(int trackIndex);
    void SkipAnimation();
    void SetAnimationSpeed(float speed) { SetTimeScale(speed); }
    // 0 while no figure is known; setting it then does nothing.
    [[nodiscard]] float TimeScale() const;
    void SetTimeScale(float scale);
    void AnimationEnd(Platform::Skeleton::TrackEntry& entry);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The figure, when it has `animationName`; null otherwise.
    Platform::Skeleton::SkeletonCore* TakeFigure(const std::string& animationName);
    bool Play(int trackIndex, const std::string& animationName, bool loop);
    // The common start: stops a timer, keeps callback and skip flag, sets the tracks. Null (the
    // callback has run) when the figure lacks the animation.
    Platform::Skeleton::SkeletonCore* Begin(int trackIndex, const std::string& animationName, bool loop,
                                            Callback& callback, bool allowSkip);
    void RunCallback();
    void Unsubscribe();
    static Engine::Routine TimedEnd(Engine::ObjectRef<SkeletonAnimationController> self, int trackIndex,
                                    float timer);

    int _completeToken = 0;
    Engine::Coroutine _timer;
};
