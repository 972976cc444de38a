#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/records/DTOItem.h"
#include "model/PotentialPiece.h"

class Card;
class User;

namespace Page::CardTop {

inline constexpr int CELLS_PER_BLOCK = 5;
inline constexpr int REWARD_POSITION = 5;
// Reward asset kinds.
inline constexpr int MOVIE_ASSET = 8;
inline constexpr int VOICE_ASSET = 9;
inline constexpr int CARD_STORY_ASSET = 103;

// The talent lock: a block of `depth` stays locked until the talent reaches depth − rarity − 2.
[[nodiscard]] bool IsBlockLocked(int rarity, int talent, int depth);

// Whether a cell's way in is open: the first cell; the one before it in the block (never the
// previous block's reward cell); position 1 for position 4; position 3 of the previous block for
// position 1.
[[nodiscard]] bool IsReachable(const Logic::PotentialPiece& cell, std::int64_t flagPotential);

// Why a cell cannot be opened now, in the order found; empty when it can.
[[nodiscard]] std::vector<std::string> OpenRefusals(const Logic::PotentialPiece& cell,
                                                    std::int64_t flagPotential);

// The charm attribute of a cell: its own for a one-stat cell, the card's for the others.
[[nodiscard]] int CharmAttribute(const Logic::PotentialPiece& cell, int cardAttribute);
// The first item row with that attribute and rarity; the all-zero row when none.
[[nodiscard]] const DTO::DTOItem& CharmOf(int attribute, int rarity);

// One charm kind a cell costs.
struct CharmCost {
    DTO::DTOItem item{};
    int needed = 0;
    int owned = 0;
};
[[nodiscard]] std::vector<CharmCost> CharmCosts(const Logic::PotentialPiece& cell, int cardAttribute,
                                                const User* user);
// "所持 : <color=white|red>N</color>".
[[nodiscard]] std::string OwnedCharmText(int owned, int needed);

// Whether the player already holds a block reward's memory.
[[nodiscard]] bool OwnsMemory(const User& user, int assetId, int referenceId);

// The picture kind of a reward asset: 10 for any story, else the asset id.
[[nodiscard]] int RewardKind(int assetId);
// State 1 open cell, 2 closed cell, 3 earned in the reward row, 4 not yet earned.
[[nodiscard]] std::string SmallRewardImage(int assetId, int state);
[[nodiscard]] std::string BigRewardImage(int assetId);
inline constexpr const char* POTENTIAL_TEXTURES = "initial/textures/page/potential";

// The block's reward cell, by its type.
[[nodiscard]] bool IsRewardCell(const Logic::PotentialPiece& cell);

// "「<color=#…>心</color>」 が Nアップ" and the words and colours of the attributes.
[[nodiscard]] std::string GainText(int attribute, int point);

}  // namespace Page::CardTop
