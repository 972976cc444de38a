/*
 * Computes from plain values what the detail page shows and sends. ReadBoosts supplies pairs of BP
 * cost and multiplier; the multiplier goes into the damage functions, the cost into CheckStart and
 * BuildPost. No state is kept between calls, so the caller passes in the current raid, team power
 * and switch position.
 */
#include "pages/rehearsal/RehearsalDetailRules.h"

#include "Json/JsonUtility.h"
#include "Text/NumberFormat.h"
#include "model/Raid.h"

namespace Page::Rehearsal::DetailRules {

struct BoostRow {
    int battlePoint = 0;
    int multiplier = 0;
};
ENGINE_JSON_RECORD(BoostRow, battlePoint, multiplier)
struct BoostFile {
    std::vector<BoostRow> boosts;
};
ENGINE_JSON_RECORD(BoostFile, boosts)

std::vector<Boost> ReadBoosts(std::string_view text) {
    std::vector<Boost> boosts;
    auto file = Engine::JsonUtility::FromJson<BoostFile>(text);
    if (!file) return boosts;
    // A row with a zero or negative number is dropped and later rows move up, so a place in the
    // result is not a place in the file.
    for (const auto& row : file.Value().boosts)
        if (row.battlePoint > 0 && row.multiplier > 0) boosts.push_back({row.battlePoint, row.multiplier});
    return boosts;
}

int AdditionalDamage(int boostValue, float totalPower) {
    return static_cast<int>(static_cast<float>(boostValue) * totalPower);
}

int ProjectedDamage(int currentDamage, int boostValue, float totalPower) {
    // The sum is made before truncating: 100 + 2 × 150.4 = 400.8 gives 400.
    return static_cast<int>(static_cast<float>(currentDamage) + static_cast<float>(boostValue) * totalPower);
}

bool IsGoodReaction(int currentDamage, int boostValue, float totalPower, int hp) {
    // Reaching hp exactly counts as good.
    return ProjectedDamage(currentDamage, boostValue, totalPower) >= hp;
}

StartCheck CheckStart(bool fullMember, int battlePoint, int consumingBp, bool tutorial) {
    if (!fullMember) return StartCheck::NOT_FULL;
    // Tested after the team, so an incomplete team with too little BP gets NOT_FULL. The tutorial
    // has to pass both tests too.
    if (battlePoint < consumingBp) return StartCheck::BP_SHORT;
    return tutorial ? StartCheck::TUTORIAL : StartCheck::PLAY;
}

API::BattleMainPlayPost BuildPost(int stageId, const Logic::Raid& raid, bool timeLeft, int consumingBp,
                                  int deckNo, bool useSpecialEncountItem) {
    API::BattleMainPlayPost post;
    post.masterId = stageId;
    post.battlePoint = consumingBp;
    post.deckNo = deckNo;
    post.escapedAt = timeLeft ? raid.escapedAt.value_or(std::string()) : std::string();
    // Outside an event both fields keep their defaults, whatever was passed for the item.
    if (raid.IsEventRaid()) {
        post.eventId = raid.eventId;
        post.useSpecialEncountItem = useSpecialEncountItem;
    }
    return post;
}

bool UsesSpecialEncountItem(RehearsalDetailPsylliumPanel::PsylliumStatus status, bool toggleOn) {
    return status == RehearsalDetailPsylliumPanel::PsylliumStatus::SELECT && toggleOn;
}

RehearsalDetailPsylliumPanel::PsylliumStatus PsylliumStatusOf(bool specialRehearsal,
                                                              bool useSpecialEncountItem) {
    using Status = RehearsalDetailPsylliumPanel::PsylliumStatus;
    // Tested first, so the lock wins even when the item is in use.
    if (specialRehearsal) return Status::SPECIAL_REHEARSAL_LOCKED;
    return useSpecialEncountItem ? Status::EFFECT_CONTINUING : Status::SELECT;
}

std::string DeckPowerText(float power) {
    std::string text;
    Engine::NumberFormat::AppendFloat(text, power, "G");
    return text;
}

}  // namespace Page::Rehearsal::DetailRules
