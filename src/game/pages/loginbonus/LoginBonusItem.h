#pragma once

#include <functional>

#include "Core/Component.h"
#include "Core/Object.h"
#include "Tween/Tween.h"
#include "app/ZelvinFixture.h"
#include "masterdata/records/DTOLoginBonusReward.h"
#include "model/LoginBonus.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Page::LoginBonus {

// One day of a bonus: its number, its reward, the received mark of a past day, and the push that
// grants today's reward (the cell grows, its glow turns, the animator stamps it).
class LoginBonusItem : public Engine::Copyable<LoginBonusItem, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr const char* RECEIVE_TRIGGER = "receive";
    static constexpr const char* PUSH_TRIGGER = "push";
    static constexpr float PUSH_SCALE = 1.6f;
    static constexpr float PUSH_TIME = 0.7f;
    static constexpr float GLOW_ANGLE = 180.0f;
    static constexpr float GLOW_TIME = 2.0f;

    Engine::ObjectRef<Engine::Text> _day;
    Engine::ObjectRef<Engine::Image> _itemImage;
    Engine::ObjectRef<Engine::Text> _itemNumber;
    Engine::ObjectRef<Engine::GameObject> _effect;
    Engine::ObjectRef<Engine::Image> _numberImage;
    Engine::ObjectRef<Engine::GameObject> _getObj;
    Engine::ObjectRef<Engine::Image> _stampImage;
    Logic::LoginBonus _bonus;

    void Initialize(Logic::LoginBonus bonus, const DTO::DTOLoginBonusReward& reward);
    // The push of the day being granted; `callback` once the push animation has ended.
    void StartAnimation(std::function<void()> callback);

    [[nodiscard]] const DTO::DTOLoginBonusReward& Reward() const { return _reward; }
    // The glow's endless turn, once the push has grown the cell.
    [[nodiscard]] const Platform::Tween::Tween& Glow() const { return _glow; }

private:
    void OnPushEnd();

    DTO::DTOLoginBonusReward _reward{};
    std::function<void()> _pushCallback;
    Platform::Tween::Tween _glow;

public:
    static constexpr auto REFS =
        Engine::Refs(&LoginBonusItem::_day, &LoginBonusItem::_itemImage, &LoginBonusItem::_itemNumber,
                     &LoginBonusItem::_effect, &LoginBonusItem::_numberImage, &LoginBonusItem::_getObj,
                     &LoginBonusItem::_stampImage);
};

}  // namespace Page::LoginBonus
