#pragma once

#include <functional>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/Reward.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine
class Icon;

// The jewels a play earned, one icon per jewel kind with its count.
class InGameReward : public Engine::Copyable<InGameReward, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Transform> _itemList;
    Engine::ObjectRef<Icon> _itemIcon;

    // Builds the row from InGameState's rewards, then `callback`.
    void Initialize(std::function<void()> callback);

    // Per jewel item, in table order, the sum of the item rewards naming it; kinds summing to
    // nothing are left out. Only item rewards count: another asset that shares a jewel's id
    // (a card, a point) is not a jewel.
    [[nodiscard]] static std::vector<Logic::Reward> JewelRewards(const std::vector<Logic::Reward>& rewards);

    static constexpr auto REFS = Engine::Refs(&InGameReward::_itemList, &InGameReward::_itemIcon);
};

// One reward's icon image; the result page does not place it.
class InGameRewardItem : public Engine::Copyable<InGameRewardItem, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Image> _icon;
    Logic::Reward _reward{};

    void Initialize(const Logic::Reward& reward);

    static constexpr auto REFS = Engine::Refs(&InGameRewardItem::_icon);
};
