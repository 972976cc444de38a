/*
 * Fills the popup's picture and two lines of text from a single reward id, which selects both the
 * image and the name.
 */
#include "pages/cards/RewardPlayPopup.h"

#include <string>

#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/accessors/AssetMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "pages/cards/CardPictures.h"
#include "pages/cards/PotentialRules.h"

namespace Page::CardTop {

void RewardPlayPopup::Create(int rewardId) {
    ShowBundleSprite(POTENTIAL_TEXTURES, BigRewardImage(rewardId), RewardImage.Get());
    const std::string& name = Zelvin::Game::MasterDataAccessor::asset->Find(rewardId).name;
    // The labels are checked separately, so a missing one does not stop the other.
    if (auto* title = TitleText.Get()) title->SetText("獲得した" + name + "を再生しますか？");
    if (auto* memory = MemoryText.Get()) memory->SetText(name + "は王子との思い出からいつでも再生できます");
}

}  // namespace Page::CardTop
