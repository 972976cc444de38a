/*
 * Fills the result popup from a draw response. SetData picks the single or the grid area, pairs
 * each reward with the sprite at the same index and asks IsNewCard whether to show the new mark.
 * That check reads the shared LocalData::User, so SetData has to run before the drawn cards are
 * added there, or none would count as new.
 */
#include "pages/gacha/GachaResultPopup.h"

#include <set>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/GachaDraw.h"
#include "pages/gacha/GachaRewardThumbnail.h"

namespace Page::Gacha {
namespace {

constexpr int CARD_ASSET = 2;

std::shared_ptr<Engine::Sprite> SpriteAt(const GachaResultPopup::Sprites& sprites, std::size_t index) {
    // A sprite list shorter than the rewards yields null for the rest instead of reading past the
    // end.
    return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

bool GachaResultPopup::IsNewCard(int cardMasterId) {
    const User* user = LocalData::User.get();
    // With no user loaded, every card counts as new.
    if (!user) return true;
    for (const auto& card : user->Card)
        if (card && card->masterId == cardMasterId) return false;
    return true;
}

void GachaResultPopup::OnClickThumbnail(int cardMasterId) {
    AC::ShowCardIntroductionPopup(cardMasterId, {});
}

void GachaResultPopup::SetData(const API::Gacha::GachaDrawResponse& response, const Sprites& sprites) {
    const auto& rewards = response.Reward;
    // A lone reward that is not a card still goes to the grid, as does an empty response, which
    // leaves it without thumbnails.
    const bool single = rewards.size() == 1 && rewards.front().assetId == CARD_ASSET;
    if (auto* area = _rewardSingleArea.Get()) area->SetActive(single);
    if (auto* area = _rewardMultiArea.Get()) area->GetGameObject()->SetActive(!single);
    if (single) {
        const int id = rewards.front().referenceId;
        if (auto* thumbnail = _rewardSingleThumbnail.Get()) {
            thumbnail->SetRewardImage(SpriteAt(sprites, 0));
            thumbnail->ShowNewIcon(IsNewCard(id));
            thumbnail->AddOnClickListenerOnce([id] { OnClickThumbnail(id); });
        }
        return;
    }
    if (!_thumbnailTemplate || !_rewardMultiArea) return;
    // Card ids already marked in this draw: for 7, 7, 9 with none owned, the first 7 and the 9 are
    // marked and the second 7 is not.
    std::set<int> marked;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto& reward = rewards[i];
        auto* made = Engine::Instantiate(_thumbnailTemplate->GetGameObject(), _rewardMultiArea.Get());
        auto* thumbnail = made ? made->GetComponent<GachaRewardThumbnail>() : nullptr;
        if (!thumbnail) continue;
        made->SetActive(true);
        thumbnail->SetRewardImage(SpriteAt(sprites, i));
        // Only the first copy of a card new to the player is marked.
        const bool isNew = reward.assetId == CARD_ASSET && !marked.count(reward.referenceId) &&
                           IsNewCard(reward.referenceId);
        if (isNew) marked.insert(reward.referenceId);
        thumbnail->ShowNewIcon(isNew);
        const int id = reward.referenceId;
        thumbnail->AddOnClickListenerOnce([id] { OnClickThumbnail(id); });
    }
}

}  // namespace Page::Gacha
