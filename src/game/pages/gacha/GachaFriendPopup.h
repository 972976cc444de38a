/*
 * Declares the popup that presents a friend-point draw and reports its dismissal through a
 * callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace API::Gacha {
class GachaDrawResponse;
}
namespace Engine {
class Text;
}
class AnimationController;
class ButtonBase;
class Icon;

namespace Page::Gacha {

// The cards of a friend-point draw, shown in place over the top page.
class GachaFriendPopup : public Engine::Copyable<GachaFriendPopup, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;
    // Animation trigger names; they must match those the animation setup expects.
    static constexpr const char* ONCE_TRIGGER = "isOnce";
    static constexpr const char* MULTI_TRIGGER = "isMulti";

    // Fixed slots, filled from the front in reward order; unused ones stay hidden.
    std::vector<Engine::ObjectRef<Icon>> iconList;
    Engine::ObjectRef<AnimationController> _animationController;
    Engine::ObjectRef<Engine::Text> _alertText;
    Engine::ObjectRef<ButtonBase> _okButton;
    std::shared_ptr<API::Gacha::GachaDrawResponse> _gachaDrawResponse;
    // Consumed by the first confirmation and null afterwards.
    Callback _callback;
    // Guards the back button; Create clears it and OnFinishAnimation sets it.
    bool _isAnimationFinish = false;

    void Create(std::shared_ptr<API::Gacha::GachaDrawResponse> response, Callback callback);
    void OnClickOkButton();
    void OnNativeBackButton();
    void OnFinishAnimation();

    // Only the scene references are listed; the response, callback and flag are set by Create.
    static constexpr auto REFS =
        Engine::Refs(&GachaFriendPopup::iconList, &GachaFriendPopup::_animationController,
                     &GachaFriendPopup::_alertText, &GachaFriendPopup::_okButton);
};

}  // namespace Page::Gacha
