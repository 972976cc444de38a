#pragma once

#include <string>
#include <string_view>

#include "devserver/api/EndpointRegistry.h"
#include "devserver/api/GameApi.h"

// Challenge counting: the handlers of other groups call one of these after a good answer. A task
// is the `name` of a challenge content in the master tables ("QuestMain", "Gacha", "Login"...);
// every challenge whose steps count that task moves its counter, steps whose value the counter
// reaches are achieved, and the changed rows join the answer's User.
namespace Tools::ApiHandlers {

// Adds `amount` to the counters of `task`. Steps with a condition count only a `condition` equal
// to theirs. "Login" counts once a day (from the daily reset at 05:00 on).
void CountChallenge(ApiCall& call, ApiAnswer& answer, std::string_view task, int amount = 1,
                    std::string_view condition = {});
// For a task measured as a level or a total: the counters rise to `value` (never fall).
void ReachChallenge(ApiCall& call, ApiAnswer& answer, std::string_view task, int value,
                    std::string_view condition = {});
// A character's love experience rose to `experience`: its "CharaLove" steps (their condition the
// character's id) reach the love level of that experience.
void CountCharaLove(ApiCall& call, ApiAnswer& answer, int charaId, int experience);
// The task of a quest kind's clears: "main" "QuestMain", "daily" "QuestDaily", "eventstory"
// "QuestEvent", "eventbirthday" "QuestBirthday".
std::string QuestTask(std::string_view kind);

// Fills the home badge's "hasNotReceiveChallengeReward" from the caller's achievements, unless the
// badge already names it (a test fixed it).
void ChallengeBadge(ApiCall& call, ApiAnswer& answer);

// What a tutorial step brings beyond its flag: the tutorial game, the rehearsal result, the card
// of the chosen character, the tutorial draw. `first` when the step's flag was not set before; a
// rule the step breaks turns `answer` into a refusal.
void TutorialStep(ApiCall& call, ApiAnswer& answer, int step, int charaId, bool first);

void RegisterChallenge(EndpointRegistry& registry);

}  // namespace Tools::ApiHandlers
