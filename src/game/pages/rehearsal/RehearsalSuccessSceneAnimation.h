/*
 * Declares the component that holds the success page's animated parts and plays them. The template
 * builder fills the prefab, area and text references and the two tuning floats; Initialize fills
 * the run-time references from them. A page calls Initialize first, waits for its callback, and
 * then starts the plays one after another through their onComplete callbacks.
 */
#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "Core/Routine.h"
#include "Tween/Sequence.h"
#include "model/Chara.h"

namespace Engine {
class Animator;
class GameObject;
class Text;
class Transform;
}  // namespace Engine
namespace Components {
class GallanLoveGauge;
}

namespace Page::Rehearsal {

// The success page's motion: the success animation, the count-up of training points, the love
// gauge's rise and the notice of a coming special rehearsal.
class RehearsalSuccessSceneAnimation
    : public Engine::Copyable<RehearsalSuccessSceneAnimation, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;

    // Length of the count itself, whatever the amount: 10 points and 1000 points both take one
    // second.
    static constexpr float COUNT_UP_SECONDS = 1.0f;

    Engine::ObjectRef<Engine::GameObject> _successAnimationPrefab;
    // Empty until Initialize has made the copy; playing while it is empty completes at once.
    Engine::ObjectRef<Engine::Animator> _successAnimator;
    Engine::ObjectRef<Engine::Transform> _specialRehearsalAnimationArea;
    Engine::ObjectRef<Engine::Animator> _specialRehearsalAnimator;
    Engine::ObjectRef<Engine::GameObject> _trainingPointArea;
    Engine::ObjectRef<Engine::Text> _trainingPointText;
    Engine::ObjectRef<Engine::GameObject> _gallanLoveGaugeArea;
    Engine::ObjectRef<Components::GallanLoveGauge> _gallanLoveGaugePrefab;
    // Applied to x and y of the gauge's copy, with z kept at 1.
    float _gallanLoveGaugeScale = 1.0f;
    Engine::ObjectRef<Components::GallanLoveGauge> _gallanLoveGauge;
    Engine::ObjectRef<Engine::Text> _upPointText;
    // How far below its resting place the "+N" text starts its rise.
    float _upPointTextMoveDistance = 30.0f;

    // `callback` once the animations are in place; the special notice only for an event outside
    // the tutorial, and a notice that does not load leaves none.
    void Initialize(bool isEvent, Callback callback);
    // Returns a coroutine, so the caller must run it; dropping the result would lose the animation
    // and its callback, hence nodiscard.
    [[nodiscard]] Engine::Routine PlaySuccessAnimation(Callback onComplete);
    [[nodiscard]] Engine::Routine PlaySpecialRehearsalAnimation(Callback onComplete);
    void PlayTrainingPointUpAnimation(int currentPoint, int upPoint, Callback onComplete);
    void PlayLoveGaugeUpAnimation(Logic::Chara oldChara, Logic::Chara newChara, Callback onComplete);
    Platform::Tween::Sequence CreateUpPointSequence(int upPoint);

    // Meaningful only after Initialize's callback, since the notice may still be loading before
    // that.
    [[nodiscard]] bool HasSpecialNotice() const { return static_cast<bool>(_specialRehearsalAnimator); }

    // Names all the ObjectRef fields. RunTime marks the three that Initialize fills, in contrast
    // to those set by the template builder.
    static constexpr auto REFS =
        Engine::Refs(&RehearsalSuccessSceneAnimation::_successAnimationPrefab,
                     Engine::RunTime(&RehearsalSuccessSceneAnimation::_successAnimator),
                     &RehearsalSuccessSceneAnimation::_specialRehearsalAnimationArea,
                     Engine::RunTime(&RehearsalSuccessSceneAnimation::_specialRehearsalAnimator),
                     &RehearsalSuccessSceneAnimation::_trainingPointArea,
                     &RehearsalSuccessSceneAnimation::_trainingPointText,
                     &RehearsalSuccessSceneAnimation::_gallanLoveGaugeArea,
                     &RehearsalSuccessSceneAnimation::_gallanLoveGaugePrefab,
                     Engine::RunTime(&RehearsalSuccessSceneAnimation::_gallanLoveGauge),
                     &RehearsalSuccessSceneAnimation::_upPointText);

private:
    // Shared by both band animations, which differ in nothing but the animator they pass.
    static Engine::Routine WaitAnimator(Engine::ObjectRef<Engine::Animator> animator, Callback onComplete);
};

}  // namespace Page::Rehearsal
