#pragma once

#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The reward animation of the potential board: the charms fly to the centre and the earned
// reward is named. Its animation calls `anim`.
class PotentialPopUpAnimation : public Engine::Copyable<PotentialPopUpAnimation, Engine::Behaviour> {
public:
    static constexpr const char* ANIM_EVENT = "anim";

    std::vector<Engine::ObjectRef<Engine::Image>> _potentialItem;
    Engine::ObjectRef<Engine::Image> RewardImage;
    Engine::ObjectRef<Engine::Text> RewardComment;
    int cnt = 0;

    void SetCount(int count);
    void SetUI(const std::string& asset, const std::string& name);
    void anim();

    static constexpr auto REFS =
        Engine::Refs(&PotentialPopUpAnimation::_potentialItem, &PotentialPopUpAnimation::RewardImage,
                     &PotentialPopUpAnimation::RewardComment);

protected:
    void Awake() override;

private:
    int _animHandler = 0;
};
