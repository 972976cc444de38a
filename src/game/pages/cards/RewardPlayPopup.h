#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Page::CardTop {

// The body of the popup that offers to play a reward just earned on the potential board.
class RewardPlayPopup : public Engine::Copyable<RewardPlayPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Image> RewardImage;
    Engine::ObjectRef<Engine::Text> TitleText, MemoryText;

    void Create(int rewardId);

    static constexpr auto REFS = Engine::Refs(&RewardPlayPopup::RewardImage, &RewardPlayPopup::TitleText,
                                              &RewardPlayPopup::MemoryText);
};

}  // namespace Page::CardTop
