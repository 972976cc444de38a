#pragma once

#include "Core/Component.h"
#include "Core/Object.h"
#include "Core/Routine.h"
#include "Math/Vector.h"
#include "pages/loginbonus/LoginBonusItem.h"
#include "pages/loginbonus/LoginBonusPanel.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Page::LoginBonus {

// The limited bonus: its term, a strip of day cells that slides one cell on to today while
// today's cell is pushed, the next highlighted reward, then a popup with today's reward.
class EventLoginBonus : public Engine::Copyable<EventLoginBonus, LoginBonusPanel> {
public:
    static constexpr std::string_view DAY_PLACEHOLDER = "[:day:]";

    Engine::ObjectRef<LoginBonusItem> _itemOjb;
    Engine::ObjectRef<Engine::GameObject> _logoObj;
    Engine::ObjectRef<Engine::GameObject> _itemListObj;
    Engine::ObjectRef<Engine::GameObject> _pickupObj;
    Engine::ObjectRef<Engine::GameObject> _completePopup;
    Engine::ObjectRef<Engine::Image> _logoImage;
    Engine::ObjectRef<Engine::Image> _backgroundImage;
    Engine::ObjectRef<Engine::Image> _pickupImage;
    Engine::ObjectRef<Engine::Image> _pickupItemImage;
    // Its preset wording holds "[:day:]".
    Engine::ObjectRef<Engine::Text> _pickupText;
    Engine::ObjectRef<Engine::Text> _pickupNumber;
    Engine::ObjectRef<Engine::Image> _frameImage;
    Engine::ObjectRef<Engine::Image> _markerImage1;
    Engine::ObjectRef<Engine::Image> _markerImage2;
    Engine::ObjectRef<Engine::Text> _periodText;

    bool _completeAll = false;
    Engine::ObjectRef<LoginBonusItem> _loginBonusItem;
    float _interval = 1.5f;
    float _animationSpeed = 1.0f;

    void RenderReward();
    void SetTheme();
    void SetPeriod();
    void SetPickupReward();
    // Slides the strip on by one cell; `callback` when it is there.
    void StartListAnimation(std::function<void()> callback);
    // Where the strip would stand `day` cell steps to the left of where it stands now.
    [[nodiscard]] Engine::Vector3 GetListPosition(int day) const;

protected:
    void Present() override;
    void Update() override;
    Engine::Routine StartAnimation();

private:
    bool _slid = false;

public:
    static constexpr auto REFS = Engine::Refs(
        &EventLoginBonus::_itemOjb, &EventLoginBonus::_logoObj, &EventLoginBonus::_itemListObj,
        &EventLoginBonus::_pickupObj, &EventLoginBonus::_completePopup, &EventLoginBonus::_logoImage,
        &EventLoginBonus::_backgroundImage, &EventLoginBonus::_pickupImage,
        &EventLoginBonus::_pickupItemImage, &EventLoginBonus::_pickupText, &EventLoginBonus::_pickupNumber,
        &EventLoginBonus::_frameImage, &EventLoginBonus::_markerImage1, &EventLoginBonus::_markerImage2,
        &EventLoginBonus::_periodText, Engine::RunTime(&EventLoginBonus::_loginBonusItem));
};

}  // namespace Page::LoginBonus
