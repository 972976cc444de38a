#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOGachaOddsReward.h"

namespace Engine {
class Transform;
}

namespace Page::Gacha {

class GachaPickupCard;

// The "ピックアップ" tab: the featured cards of the first option's bundle, highest rarity first.
class GachaPickupPopup : public Engine::Copyable<GachaPickupPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<GachaPickupCard> _cardTemplate;
    Engine::ObjectRef<Engine::Transform> _contentArea;

    void Initialize(const std::vector<DTO::DTOGachaOddsReward>& rewardOddsList);
    // The featured rows by rarity, highest first, ties in file order.
    [[nodiscard]] static std::vector<DTO::DTOGachaOddsReward> PickupRows(
        const std::vector<DTO::DTOGachaOddsReward>& rewardOddsList);

    static constexpr auto REFS =
        Engine::Refs(&GachaPickupPopup::_cardTemplate, &GachaPickupPopup::_contentArea);
};

}  // namespace Page::Gacha
