/*
 * Holds the rules of the potential board as free functions without stored state: which cells may
 * open, what they cost, and which texts and pictures describe them. OpenRefusals builds on
 * IsReachable, and CharmCosts combines CharmAttribute and CharmOf with the player's stock. Cell
 * ids are taken to run on through the blocks, five to a block, so neighbours are found by
 * arithmetic on the id.
 */
#include "pages/cards/PotentialRules.h"

#include <map>

#include "masterdata/accessors/AssetMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/BitFlgMng.h"
#include "model/User.h"

namespace Page::CardTop {
namespace {

constexpr int BLOCK_LOCK = 2;
constexpr int STORY_KIND = 10;

// The id check comes first so that ids computed below 1 never reach the flag lookup.
bool IsOpenCell(int id, std::int64_t flags) {
    return id > 0 && BitFlgMng::Is(id, flags);
}

}  // namespace

// For rarity 3, depth 4 is never locked. Depth 5 is locked at talent 0 (5 + 0 - 5 = 0) and free at
// talent 1; depth 6 needs talent 2.
bool IsBlockLocked(int rarity, int talent, int depth) {
    return depth >= rarity + BLOCK_LOCK && rarity + BLOCK_LOCK + talent - depth <= 0;
}

bool IsReachable(const Logic::PotentialPiece& cell, std::int64_t flagPotential) {
    if (cell.id == 1) return true;
    // Position 1 is left out because the id before it is the previous block's reward cell.
    if (cell.position != 1 && IsOpenCell(cell.id - 1, flagPotential)) return true;
    if (cell.position == 4 && IsOpenCell(cell.id - 3, flagPotential)) return true;
    // Gives position 3 of the previous block: for depth 2 it is 5 * 2 - 7 = 3, for depth 3 it is
    // cell 8.
    return cell.position == 1 && cell.depth > 1 &&
           IsOpenCell(CELLS_PER_BLOCK * cell.depth - 7, flagPotential);
}

std::vector<std::string> OpenRefusals(const Logic::PotentialPiece& cell, std::int64_t flagPotential) {
    std::vector<std::string> reasons;
    // The first cell is never refused, not even when its lock flag is set.
    if (cell.id == 1) return reasons;
    if (cell.isLock) reasons.emplace_back("王子開花が必要です");
    if (!IsReachable(cell, flagPotential)) reasons.emplace_back("前の特訓が完了していません");
    return reasons;
}

int CharmAttribute(const Logic::PotentialPiece& cell, int cardAttribute) {
    const std::string type = cell.type.value_or("");
    return type.find("normal") != std::string::npos ? cell.attributeId : cardAttribute;
}

const DTO::DTOItem& CharmOf(int attribute, int rarity) {
    // Static, so the reference returned when nothing matches stays valid after the call.
    static const DTO::DTOItem none{};
    for (const auto& row : Zelvin::Game::MasterDataAccessor::item->All())
        if (row.attribute == attribute && row.rarity == rarity) return row;
    return none;
}

std::vector<CharmCost> CharmCosts(const Logic::PotentialPiece& cell, int cardAttribute, const User* user) {
    const auto& price = cell.massPrice;
    const std::pair<int, int> slots[] = {{price.jewelRarity1, price.jewelRarity1Num},
                                         {price.jewelRarity2, price.jewelRarity2Num},
                                         {price.jewelRarity3, price.jewelRarity3Num}};
    std::vector<CharmCost> costs;
    const int attribute = CharmAttribute(cell, cardAttribute);
    for (const auto& [rarity, needed] : slots) {
        // Rarity 0 marks an unused slot, so the result has between zero and three entries.
        if (rarity == 0) continue;
        CharmCost cost;
        cost.item = CharmOf(attribute, rarity);
        cost.needed = needed;
        // owned stays 0 when there is no user or no matching stock; the first match is used and
        // null entries are skipped.
        if (user)
            for (const auto& stock : user->Item)
                if (stock && stock->masterId == cost.item.id) {
                    cost.owned = stock->number;
                    break;
                }
        costs.push_back(cost);
    }
    return costs;
}

std::string OwnedCharmText(int owned, int needed) {
    return std::string("所持 : <color=") + (owned >= needed ? "white" : "red") + ">" + std::to_string(owned) +
           "</color>";
}

bool OwnsMemory(const User& user, int assetId, int referenceId) {
    switch (assetId) {
        case VOICE_ASSET:
            return user.FindMemoryVoice(referenceId) != nullptr;
        case MOVIE_ASSET:
            return user.FindMemoryMovie(referenceId) != nullptr;
        case CARD_STORY_ASSET:
            return user.FindMemoryStory(referenceId) != nullptr;
        default:
            return false;
    }
}

int RewardKind(int assetId) {
    // Every asset type containing "Story" shares one picture kind, so different story assets use
    // the same image names.
    const std::string& type = Zelvin::Game::MasterDataAccessor::asset->Find(assetId).type;
    return type.find("Story") != std::string::npos ? STORY_KIND : assetId;
}

std::string SmallRewardImage(int assetId, int state) {
    return "potential_pieces_" + std::to_string(RewardKind(assetId)) + "_" + std::to_string(state);
}

std::string BigRewardImage(int assetId) {
    return "potential_big_" + std::to_string(RewardKind(assetId));
}

bool IsRewardCell(const Logic::PotentialPiece& cell) {
    return cell.type.value_or("").find("reward") != std::string::npos;
}

std::string GainText(int attribute, int point) {
    static const std::map<int, std::string> words{{1, "心"}, {2, "美"}, {3, "体"}};
    static const std::map<int, std::string> colours{{1, "#ffdf5f"}, {2, "#ff7495"}, {3, "#7cbaff"}};
    const auto word = words.find(attribute);
    const auto colour = colours.find(attribute);
    // Both maps have the same keys, so this one check also covers the colour. An unknown attribute
    // yields the bare number; attribute 2 with 30 points gives 美 in #ff7495 followed by 30アップ.
    if (word == words.end()) return std::to_string(point);
    return "「<color=" + colour->second + ">" + word->second + "</color>」 が " + std::to_string(point) +
           "アップ";
}

}  // namespace Page::CardTop
