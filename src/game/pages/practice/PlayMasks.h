#pragma once

#include <functional>
#include <map>

#include "Core/Object.h"
#include "Math/Vector.h"
#include "pages/practice/UIEventBase.h"

class AnimationController;
class Card;
namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The opening title card: the stage's place and title.
class StartAnimationMask : public Engine::Copyable<StartAnimationMask, UIEventBase> {
public:
    Engine::ObjectRef<Engine::Text> _place;
    Engine::ObjectRef<Engine::Text> _actionName;
    Engine::ObjectRef<AnimationController> _animationController;

    // The step data is ignored; calls back once when the card has played (at once without one).
    void StartAnimation(InGameState::UIEventData eventData, Callback callback) override;

    static constexpr auto REFS = Engine::Refs(&StartAnimationMask::_place, &StartAnimationMask::_actionName,
                                              Engine::RunTime(&StartAnimationMask::_animationController));
};

// The cover that sweeps in from the right at a turn's end and leaves to the left.
class SwitchAnimationMask : public Engine::Copyable<SwitchAnimationMask, UIEventBase> {
public:
    static constexpr float WAIT = 0.2f;
    static constexpr float SWEEP = 0.5f;

    Engine::ObjectRef<Engine::GameObject> _mask;
    Engine::Vector3 _basePosition{};

    void Show(Callback callback);
    void Hide(Callback callback);
    void StartAnimation(InGameState::UIEventData eventData, Callback callback) override;

    static constexpr auto REFS = Engine::Refs(&SwitchAnimationMask::_mask);

protected:
    void Start() override;

private:
    bool _started = false;
    // The world x of the screen's right edge.
    static float RightEdge();
};

// The card picture and skill text of a cut-in.
class SkillCutInContoller : public Engine::Copyable<SkillCutInContoller, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Image> _cardImage;
    Engine::ObjectRef<Engine::Text> _description;

    void SetCard(::Card& card);

    static constexpr auto REFS =
        Engine::Refs(&SkillCutInContoller::_cardImage, &SkillCutInContoller::_description);
};

// The skill turn's cut-in, loaded once per character and kept for the play.
class SkillAnimationMask : public Engine::Copyable<SkillAnimationMask, UIEventBase> {
public:
    std::map<int, Engine::ObjectRef<AnimationController>> _skillCacheList;
    Engine::ObjectRef<AnimationController> _animation;

    void StartAnimation(InGameState::UIEventData eventData, Callback callback) override;
    // A cut-in that cannot be loaded calls back at once: the turn goes on without it.
    void Show(Callback callback);
    void Hide(Callback callback);

private:
    void Play(Callback callback);
};

// The skill background's own animation.
class SkillBgAnimation : public Engine::Copyable<SkillBgAnimation, Engine::Behaviour> {
public:
    Engine::ObjectRef<AnimationController> _animationController;

    void Play();

    static constexpr auto REFS = Engine::Refs(&SkillBgAnimation::_animationController);
};
