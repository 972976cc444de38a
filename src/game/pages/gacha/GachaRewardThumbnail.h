#pragma once

#include <functional>
#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
class ButtonBase;

namespace Page::Gacha {

// One drawn reward's picture on the result, with its new mark; a tap handler is attached once.
class GachaRewardThumbnail : public Engine::Copyable<GachaRewardThumbnail, Engine::Behaviour> {
public:
    Engine::ObjectRef<ButtonBase> _rewardImage;
    Engine::ObjectRef<Engine::GameObject> _newImage;
    bool _isAddedOnClickListener = false;

    void SetRewardImage(const std::shared_ptr<Engine::Sprite>& sprite);
    void ShowNewIcon(bool shown);
    void AddOnClickListenerOnce(std::function<void()> action);

    static constexpr auto REFS =
        Engine::Refs(&GachaRewardThumbnail::_rewardImage, &GachaRewardThumbnail::_newImage);
};

}  // namespace Page::Gacha
