#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Battle.h"
#include "model/Raid.h"
#include "model/Reward.h"

class Card;
class Deck;
class User;
namespace DTO {
struct DTOBattleSkillMain;
}

// The plain rules of the rehearsal playback and its result pages: what to show and where to go,
// decided from the start answer and the player as it was before it.
namespace Page::Rehearsal::ResultRules {

// The fired team skills: the first skill entry's list, else none.
[[nodiscard]] std::vector<Logic::Battle::BattleSkillList> SkillList(const Logic::Battle* battle);
// The server's verdict; an answer without a result counts as lost.
[[nodiscard]] bool IsWin(const Logic::Battle* battle);
[[nodiscard]] int AddedEventPoint(const Logic::Battle* battle);

// The rehearsal team the start named; none when the player has no such team.
[[nodiscard]] std::shared_ptr<Deck> RehearsalDeck(const User* user, int deckNo);
// The character of the team's first card; 0 without one.
[[nodiscard]] int LeadCharaId(const Deck* deck);

// The cards whose figures cheer beside the lead: slots 2 to 5 in order, each character once and
// never the lead's, empty slots skipped.
[[nodiscard]] std::vector<std::shared_ptr<Card>> SupportingCards(
    const std::vector<std::shared_ptr<Card>>& cards);

// "2_{stage}_success" / "3_{stage}_fail" and so on: the "3_" forms for an event raid.
[[nodiscard]] std::string StageMotionKey(bool isEvent, int stageId, bool success);
// A supporting figure's key: the prefix and 1 or 2, drawn from the engine's random source.
[[nodiscard]] std::string SupportMotionKey(const std::string& prefix);
// The alias of the first rehearsal motion row with `key`; empty without one.
[[nodiscard]] std::string RehearsalMotion(const std::string& key);
// The alias of the common motion row `id`; empty without one.
[[nodiscard]] std::string CommonMotion(int id);

using Cue = std::pair<std::string, std::string>;  // sheet, cue
// The characters of the skill's row that have a voice, each as its cue.
[[nodiscard]] std::vector<Cue> SkillVoiceCandidates(int eventId, const DTO::DTOBattleSkillMain& row);
// One of the candidates of the skill's master row, uniformly; none without a row or a candidate.
[[nodiscard]] std::optional<Cue> PickSkillVoice(int eventId, const Logic::Battle::BattleSkillList& skill);

// The special rehearsal an event win has just brought: the last waiting special raid of the new
// user's event raids; an empty raid (id 0) for a main rehearsal, a special won, or none waiting.
[[nodiscard]] Logic::Raid ComingSpecialRehearsal(Logic::Raid cleared, const User* newUser);

// The rewards the result lists: every one but the clear's training points.
[[nodiscard]] std::vector<Logic::Reward> RewardsToShow(
    const std::vector<std::shared_ptr<Logic::Reward>>& rewards);

// The event-point popup's numbers: the stage's base points, the bonus over them, the total held
// before this rehearsal.
struct EventPoints {
    int base = 0;
    int bonus = 0;
    int before = 0;
};
[[nodiscard]] EventPoints EventPointNumbers(int added, int base, int held);

// Where the success page leads.
struct SuccessRoute {
    enum class Kind { TUTORIAL, DETAIL, EVENT };
    Kind kind = Kind::DETAIL;
    int eventId = 0;
    int stageId = 0;
};
[[nodiscard]] SuccessRoute SuccessLeave(bool tutorial, int eventId, int stageId, Logic::Raid cleared,
                                        Logic::Raid coming);

// The failure page's numbers against the raid as the answer has it.
struct FailedNumbers {
    int shownDamage = 0;
    int requiredPower = 0;
    int hp = 0;
    long long remainingSeconds = 0;
};
[[nodiscard]] FailedNumbers FailedNumbersOf(Logic::Raid raid);
// The raid the failure page shows: the answer's own row for the stage, else the stage's current
// raid in the player as held, else an empty one for the stage.
[[nodiscard]] Logic::Raid ResultRaid(const User* answer, const User* held, int eventId, int stageId);

}  // namespace Page::Rehearsal::ResultRules
