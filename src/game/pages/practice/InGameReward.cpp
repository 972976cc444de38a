/*
 * Turns the play's rewards into a row of jewel icons. InGameReward::Initialize takes the rewards
 * from InGameState, has JewelRewards merge them, and makes one icon for each merged entry.
 */
#include "pages/practice/InGameReward.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/IconMaker.h"
#include "pages/practice/InGameState.h"
#include "ui/icon/Icon.h"

using Zelvin::Game::MasterDataAccessor;
using AssetType = Zelvin::Game::EnumList::AssetType;
using SpriteType = Zelvin::Game::EnumList::SpriteType;

// Adds up the rewards of each jewel item, so two rewards of 5 and 3 for the same jewel become one
// entry of 8. The result follows the order of the item master, not that of the rewards.
std::vector<Logic::Reward> InGameReward::JewelRewards(const std::vector<Logic::Reward>& rewards) {
    std::vector<Logic::Reward> jewels;
    for (const auto& item : MasterDataAccessor::item->FindAllJewel()) {
        int sum = 0;
        for (const auto& reward : rewards)
            if (reward.assetId == static_cast<int>(AssetType::ITEM) && reward.referenceId == item.id)
                sum += reward.assetNumber;
        // Jewels the play did not give sum to 0 and get no icon.
        if (sum > 0) {
            Logic::Reward jewel;
            jewel.assetId = static_cast<int>(AssetType::ITEM);
            jewel.referenceId = item.id;
            jewel.assetNumber = sum;
            jewels.push_back(jewel);
        }
    }
    return jewels;
}

void InGameReward::Initialize(std::function<void()> callback) {
    if (_itemIcon && _itemList) {
        for (const auto& reward : JewelRewards(InGameState::instance().reward)) {
            auto* made = Engine::Instantiate(_itemIcon->GetGameObject(), _itemList.Get());
            if (!made) continue;
            made->SetActive(true);
            made->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* icon = made->GetComponent<Icon>()) icon->Create(SpriteType::Icon, reward);
        }
    }
    // Called once the loop is done, before Initialize returns, and also when the icon or list is
    // missing, so a caller waiting for it is not left hanging.
    if (callback) callback();
}

void InGameRewardItem::Initialize(const Logic::Reward& reward) {
    AC::SetSprite(SpriteType::Icon, IconMaker::GetImageName(reward.assetId, reward.referenceId), _icon.Get());
}
