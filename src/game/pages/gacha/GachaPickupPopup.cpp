/*
 * Filters odds rows down to those flagged as pickup, orders them by rarity and spawns one card
 * object for each row that can be instantiated.
 */
#include "pages/gacha/GachaPickupPopup.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "pages/gacha/GachaPickupCard.h"

namespace Page::Gacha {

std::vector<DTO::DTOGachaOddsReward> GachaPickupPopup::PickupRows(
    const std::vector<DTO::DTOGachaOddsReward>& rewardOddsList) {
    std::vector<DTO::DTOGachaOddsReward> rows;
    std::copy_if(rewardOddsList.begin(), rewardOddsList.end(), std::back_inserter(rows),
                 [](const auto& row) { return row.isPickup == 1; });
    // Rarities 4, 5, 4 come out as 5, then both 4s in their incoming order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.rarity > b.rarity; });
    return rows;
}

void GachaPickupPopup::Initialize(const std::vector<DTO::DTOGachaOddsReward>& rewardOddsList) {
    const auto rows = PickupRows(rewardOddsList);
    std::vector<int> ids;
    // The list has to be complete before the first card is made, since each card takes its own
    // copy to switch through.
    for (const auto& row : rows)
        ids.push_back(row.referenceId);
    if (!_cardTemplate || !_contentArea) return;
    for (const auto& row : rows) {
        // Copies are added to whatever the content area already holds.
        auto* made = Engine::Instantiate(_cardTemplate->GetGameObject(), _contentArea.Get());
        auto* card = made ? made->GetComponent<GachaPickupCard>() : nullptr;
        if (!card) continue;
        made->SetActive(true);
        card->Initialize(row.referenceId, ids);
    }
}

}  // namespace Page::Gacha
