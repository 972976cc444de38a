/*
 * Works out the pips, level caps, texts and picture ids shown for a talent raise. The results are
 * returned as plain values for the caller to display, and no function here assigns to the card it
 * is given. Only RoseItemOf looks something up in the item master.
 */
#include "pages/cards/TalentRules.h"

#include <algorithm>

#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"

namespace Page::CardTop {
namespace {

using LockType = Zelvin::Game::EnumList::LockType;

constexpr const char* ROSE_TYPE = "Rose";
constexpr const char* NEXT_COLOUR = "<color=#7dc7cb>";

}  // namespace

const DTO::DTOItem& RoseItemOf(const DTO::DTOCard& master) {
    // Static because the function returns a reference, so the fallback row has to outlive the
    // call.
    static const DTO::DTOItem none{};
    for (const auto& row : Zelvin::Game::MasterDataAccessor::item->All())
        if (row.type == ROSE_TYPE && row.attribute == master.attribute && row.rarity == master.rarity)
            return row;
    return none;
}

int MaterialSteps(int materialTalent) {
    return materialTalent + 1;
}

TalentPreview PreviewTalent(Card& card, int upTalent, bool isMax) {
    TalentPreview preview;
    for (int i = 0; i < TALENT_PIPS; ++i)
        preview.current[static_cast<std::size_t>(i)] = i < card.talent;
    // With talent 2 and upTalent 3, only pips 2 and 3 are set and the loop stops at TALENT_PIPS.
    // The check on i keeps a negative talent from indexing before the array.
    for (int i = card.talent; i < card.talent + upTalent && i < TALENT_PIPS; ++i)
        if (i >= 0) preview.next[static_cast<std::size_t>(i)] = true;
    preview.currentMaxLevel = std::to_string(card.CurrentLevelMax());
    // Without isMax each step adds 5 levels: a current cap of 40 and two steps show 50.
    const int nextCap = isMax ? card.MaxLevel() : card.CurrentLevelMax() + LEVELS_PER_TALENT * upTalent;
    preview.nextMaxLevel = std::string(NEXT_COLOUR) + std::to_string(nextCap) + "</color>";
    preview.currentTalent = std::to_string(card.talent) + "/4";
    preview.nextTalent = std::string(NEXT_COLOUR) +
                         std::to_string(isMax ? TALENT_PIPS : card.talent + upTalent) + "</color>/4";
    return preview;
}

std::string MaterialLockMessage(LockType lock) {
    if (lock == LockType::SELF) return "カードが保護されているため、\n素材にすることができません";
    return "編成されているため、\n素材にすることができません";
}

RoseCost RoseCostOf(const std::string& itemName, int held, int cost) {
    RoseCost shown;
    // Using up the last item still counts as enough: held 3 and cost 3 leave 0.
    shown.enough = held - cost >= 0;
    shown.info = shown.enough ? itemName + "を<color=#dc5d8b>" + std::to_string(cost) +
                                    "個</color>を使って王子開花しますか？"
                              : itemName + "が足りません";
    shown.costText = std::to_string(held - cost) + "<color=#dc5d8b>(-" + std::to_string(cost) + ")</color>";
    return shown;
}

TalentPips RaisePips(int talentBefore, int upCount) {
    TalentPips pips;
    for (int i = 0; i < talentBefore && i < TALENT_PIPS; ++i)
        pips.before[static_cast<std::size_t>(i)] = true;
    for (int i = 0; i < upCount; ++i) {
        const int index = talentBefore + i;
        // Talent 3 raised by 2 lights pip 3 and stops at index 4, past the last pip.
        if (index > TALENT_PIPS - 1) break;
        if (index >= 0) pips.added[static_cast<std::size_t>(index)] = true;
    }
    return pips;
}

std::string BeforeRaiseImageId(Card& card, int talentBefore) {
    if (talentBefore <= 0) return std::to_string(card.masterId);
    return card.CardImageId();
}

std::string AfterRaiseImageId(Card& card) {
    // The suffix is added whatever the card's present talent is, so master id 1001 gives "1001_2".
    if (card.Master().hasSpecial == 1) return std::to_string(card.masterId) + "_2";
    return card.CardImageId();
}

}  // namespace Page::CardTop
