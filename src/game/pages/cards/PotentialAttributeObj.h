#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Page::CardTop {

// One row of what a potential cell gives: a stat gain, or the block's reward.
class PotentialAttributeObj : public Engine::Copyable<PotentialAttributeObj, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Image> Attribute;
    std::vector<std::shared_ptr<Engine::Sprite>> attributeList;
    Engine::ObjectRef<Engine::Text> PointText;
    const std::map<int, std::string> attributeDic{{1, "心"}, {2, "美"}, {3, "体"}};
    const std::map<int, std::string> colorDic{{1, "#ffdf5f"}, {2, "#ff7495"}, {3, "#7cbaff"}};

    // A stat row for attribute 1 to 3; with `reward`, `attribute` is the reward's asset id. The
    // row kind follows the cell, not the gain: a stat gain that truncates to 0 is still a stat.
    void Create(int attribute, int point, bool single, bool reward = false);

    static constexpr auto REFS =
        Engine::Refs(&PotentialAttributeObj::Attribute, &PotentialAttributeObj::PointText);
};

}  // namespace Page::CardTop
