#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/Reward.h"
#include "net/api/messages/Gacha.h"
#include "scene/params/GachaParam.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class SkeletonData;
class TemplateAsset;
}  // namespace Engine
class ButtonBase;
class Card;
class SkeletonAnimationController;

namespace Page::Gacha {

// The draw direction: the animator (our content) runs an optional duel, then one card after
// another; the clips call the event methods below by name.
class GachaAnimation : public Engine::Copyable<GachaAnimation, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;
    static constexpr const char* EVENT = "event";
    static constexpr const char* MULTI = "multi";
    static constexpr const char* TAP = "tap";
    static constexpr const char* RARITY = "rarity";
    static constexpr const char* IS_END = "isEnd";
    // The figures' tracks: the reset pose, and the motions laid over it.
    static constexpr int RESET_TRACK = 0;
    static constexpr int MOTION_TRACK = 1;

    Engine::ObjectRef<ButtonBase> testTap;
    Engine::ObjectRef<ButtonBase> _skipButton;
    int EventNumber = 0;
    bool RightWin = false;
    // Where the figures stand: the characters of the draw, the two duellists and the character of
    // the card being revealed. Each gets its figure (a skeleton, its dresser and its player) from
    // the base figure bundle as the direction starts.
    std::vector<Engine::ObjectRef<Engine::GameObject>> BattleChara;
    Engine::ObjectRef<Engine::GameObject> EventMarrowR;
    Engine::ObjectRef<Engine::GameObject> EventMarrowL;
    Engine::ObjectRef<Engine::GameObject> RareMarrow;
    Engine::ObjectRef<Engine::Image> Card;
    Engine::ObjectRef<Engine::Animator> anim;
    int count = 0;
    int lastnum = 0;
    std::vector<std::shared_ptr<::Card>> _cardList;
    std::shared_ptr<SceneChangeParam::GachaParam> _param;
    API::Gacha::GachaDirection _direction{};
    std::vector<Logic::Reward> _rewardList;
    Callback _callback;
    // Events reached so far, by name (diagnostics and tests).
    std::vector<std::string> _events;

    // The base figure bundle's figure and its skeleton; without them no figure stands.
    struct Figures {
        std::shared_ptr<Engine::TemplateAsset> figure;
        std::shared_ptr<Engine::SkeletonData> skeleton;
    };
    void Initialize(std::shared_ptr<SceneChangeParam::GachaParam> param,
                    std::vector<std::shared_ptr<::Card>> cardList, Callback callback,
                    const Figures& figures = {});
    void StartAnimation();
    void Tap();
    void Skip();

    void eventWait();
    void event1();
    void event1Result();
    void event2();
    void event2Result();
    void event3Result();
    void event4();
    void event5();
    void CardChange();
    void MotionChage1();
    void MotionChage2();
    void MotionChage3();
    void RareBranch();
    void EndCheck();

    // The direction of an answer: its first entry, or none (no figures, no duel) when it has none.
    [[nodiscard]] static API::Gacha::GachaDirection DirectionOf(const SceneChangeParam::GachaParam& param);

    // The duel's two characters (right, left) by the direction's rule; 0 where none stands.
    [[nodiscard]] static std::pair<int, int> DuelCharacters(const API::Gacha::GachaDirection& direction);
    // The figure standing at `place`, if one was made.
    [[nodiscard]] static Engine::GameObject* FigureAt(const Engine::ObjectRef<Engine::GameObject>& place);

private:
    void Finish();
    void MakeFigures(const Figures& figures);
    // The revealed card's figure: from the reset pose into `name`, looped.
    void RareMotion(const std::string& name);
    // Plays `name` on a figure's motion track; a figure that is not dressed keeps still.
    static void Play(const Engine::ObjectRef<Engine::GameObject>& place, const std::string& name, bool loop);
    bool _finished = false;

public:
    static constexpr auto REFS =
        Engine::Refs(&GachaAnimation::testTap, &GachaAnimation::_skipButton, &GachaAnimation::BattleChara,
                     &GachaAnimation::EventMarrowR, &GachaAnimation::EventMarrowL,
                     &GachaAnimation::RareMarrow, &GachaAnimation::Card, &GachaAnimation::anim);
};

}  // namespace Page::Gacha
