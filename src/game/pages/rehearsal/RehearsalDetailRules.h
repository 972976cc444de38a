#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/api/messages/BattleMainPlay.h"
#include "pages/rehearsal/RehearsalDetailPsylliumPanel.h"

namespace Logic {
struct Raid;
}

// The decisions of the detail page, apart from its objects.
namespace Page::Rehearsal::DetailRules {

// One boost choice: the BP a rehearsal costs and the multiplier of the team's power.
struct Boost {
    int consumingBp = 0;
    int boostValue = 0;
};
// The boost list of the text {"boosts": [{"battlePoint", "multiplier"}, ...]} the page's bundle
// carries; empty when it does not read.
[[nodiscard]] std::vector<Boost> ReadBoosts(std::string_view text);

// The damage the boost would add: the multiplier times the team's power, in single precision,
// truncated.
[[nodiscard]] int AdditionalDamage(int boostValue, float totalPower);
// The damage after the rehearsal: what is done plus the boosted power, in single precision,
// truncated.
[[nodiscard]] int ProjectedDamage(int currentDamage, int boostValue, float totalPower);
// The figure cheers when the projection brings the raid down.
[[nodiscard]] bool IsGoodReaction(int currentDamage, int boostValue, float totalPower, int hp);

enum class StartCheck { NOT_FULL, BP_SHORT, TUTORIAL, PLAY };
[[nodiscard]] StartCheck CheckStart(bool fullMember, int battlePoint, int consumingBp, bool tutorial);

// The start post; a raid that had run out when the page opened sends no escape time.
[[nodiscard]] API::BattleMainPlayPost BuildPost(int stageId, const Logic::Raid& raid, bool timeLeft,
                                                int consumingBp, int deckNo, bool useSpecialEncountItem);
// Only a switch the player could set counts.
[[nodiscard]] bool UsesSpecialEncountItem(RehearsalDetailPsylliumPanel::PsylliumStatus status, bool toggleOn);

[[nodiscard]] RehearsalDetailPsylliumPanel::PsylliumStatus PsylliumStatusOf(bool specialRehearsal,
                                                                            bool useSpecialEncountItem);

// The team's power as the shortest text that reads back as the same number.
[[nodiscard]] std::string DeckPowerText(float power);

}  // namespace Page::Rehearsal::DetailRules
