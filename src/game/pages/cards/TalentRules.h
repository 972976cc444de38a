#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/EnumList.h"
#include "masterdata/records/DTOItem.h"

class Card;
namespace DTO {
struct DTOCard;
}

namespace Page::CardTop {

// The talent shown as pips out of this many.
inline constexpr int TALENT_PIPS = 4;
inline constexpr int LEVELS_PER_TALENT = 5;

// The rose item of a card: the first "Rose" row with the master's attribute and rarity; the
// all-zero row when none matches.
[[nodiscard]] const DTO::DTOItem& RoseItemOf(const DTO::DTOCard& master);

// Talent steps a duplicate is worth as material: its own talent and one.
[[nodiscard]] int MaterialSteps(int materialTalent);

// What the talent popup shows of a raise by `upTalent` steps.
struct TalentPreview {
    std::array<bool, TALENT_PIPS> current{};
    std::array<bool, TALENT_PIPS> next{};
    std::string currentMaxLevel, nextMaxLevel, currentTalent, nextTalent;
};
[[nodiscard]] TalentPreview PreviewTalent(Card& card, int upTalent, bool isMax);

// The message of a lock that keeps a card from being material.
[[nodiscard]] std::string MaterialLockMessage(Zelvin::Game::EnumList::LockType lock);

// The item tab's texts for a rose cost against the held number.
struct RoseCost {
    std::string info;
    std::string costText;
    bool enough = false;
};
[[nodiscard]] RoseCost RoseCostOf(const std::string& itemName, int held, int cost);

// The raise animation's pips: shown before, and lit by the raise (capped at the last pip).
struct TalentPips {
    std::array<bool, TALENT_PIPS> before{};
    std::array<bool, TALENT_PIPS> added{};
};
[[nodiscard]] TalentPips RaisePips(int talentBefore, int upCount);

// The raise animation's pictures: before the raise, the normal picture when the card had no
// talent, else its current one; after it, the special picture when the master has one.
[[nodiscard]] std::string BeforeRaiseImageId(Card& card, int talentBefore);
[[nodiscard]] std::string AfterRaiseImageId(Card& card);

}  // namespace Page::CardTop
