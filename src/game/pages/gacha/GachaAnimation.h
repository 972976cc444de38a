#pragma once

#include <functional>
#include <memory>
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
}  // namespace Engine
class ButtonBase;
class Card;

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

    Engine::ObjectRef<ButtonBase> testTap;
    Engine::ObjectRef<ButtonBase> _skipButton;
    int EventNumber = 0;
    bool RightWin = false;
    std::vector<Engine::ObjectRef<Engine::GameObject>> BattleChara;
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

    void Initialize(std::shared_ptr<SceneChangeParam::GachaParam> param,
                    std::vector<std::shared_ptr<::Card>> cardList, Callback callback);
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

private:
    void Finish();
    bool _finished = false;

public:
    static constexpr auto REFS =
        Engine::Refs(&GachaAnimation::testTap, &GachaAnimation::_skipButton, &GachaAnimation::BattleChara,
                     &GachaAnimation::Card, &GachaAnimation::anim);
};

}  // namespace Page::Gacha
