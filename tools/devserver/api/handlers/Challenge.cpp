/*
 * Keeps the caller's challenge counters, turns them into achieved steps and pays out the steps'
 * rewards. The counting functions and the three endpoints work on the same "Challenge" block of
 * the caller's user data, reached through Rows, which drops outdated daily rows when it is built
 * and remembers the ids of rows it changes. Counting takes an answer that is already built, since
 * it joins the changed rows to that answer and does nothing for a refused one. A counter that
 * reaches a step's value creates an achievement, and a later receive call marks it received and
 * grants its assets. The badge is read from the stored achievements, so it has to be set after the
 * counting of the same call.
 */
#include "devserver/api/handlers/Challenge.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

// Written to an achievement's "status" for the answer. The code here decides whether a reward was
// paid by an empty or filled "receivedAt", so the two fields have to change together, as
// MarkReceived does.
constexpr int ACHIEVED = 1;
constexpr int RECEIVED = 2;
constexpr int CHALLENGE_CLEAR_REASON = 12;
// In seconds, like the values Wallet::ParseTime gives.
constexpr long long DAY = 24 * 60 * 60;
constexpr long long RESET_HOUR = 5;
constexpr int ITEM_ASSET = 4;
constexpr int PRESENT_KIND = 1;
constexpr long long PRESENT_DAYS = 30;

// The moment of the last daily reset: 05:00 today, or yesterday before 05:00.
std::string LastReset(const std::string& now) {
    const long long at = Wallet::ParseTime(now).value_or(0);
    // Taking off the second of the day gives midnight, and the double modulo keeps that second
    // from being negative. At 03:00 on the 10th this line gives 05:00 on the 10th, which is still
    // ahead, so the next one steps back to 05:00 on the 9th.
    long long reset = at - ((at % DAY) + DAY) % DAY + RESET_HOUR * 60 * 60;
    if (at < reset) reset -= DAY;
    return Wallet::FormatTime(reset);
}

// Decides which rows lapse at the reset; counters and achievements of other types carry on from
// day to day.
bool IsDaily(const std::string& type) {
    return type == "Daily" || type == "EventDaily";
}

// Challenges without an event always count; an event's while the event runs, bounds included.
bool Running(const ApiCall& call, const DevTable& challenges, const DevTable::Row& challenge) {
    const int eventId = challenges.Int(challenge, "eventId");
    if (eventId == 0) return true;
    const DevTable* events = call.data.Table("event/master");
    const DevTable::Row* event = events ? events->FindById(eventId) : nullptr;
    // Times are compared as text, which holds only while the table and the call write them in one
    // format whose text order is the time order. An event id with no row in the table counts as
    // not running.
    return event && events->Text(*event, "startAt") <= call.now &&
           call.now <= events->Text(*event, "completionAt");
}

// An item the table knows, which Grant refused: it is over its limit.
bool OverItemLimit(const ApiCall& call, int assetId, int referenceId) {
    // Tells a full item apart from other refusals: for another asset kind or an unknown item this
    // is false, and Receive then refuses the whole call.
    const DevTable* items = call.data.Table("item");
    return assetId == ITEM_ASSET && items && items->FindById(referenceId);
}

// Each challenge has its own table of steps, named by its id. Callers check for null and skip or
// refuse a challenge that has none.
const DevTable* SettingsOf(const ApiCall& call, int challengeId) {
    return call.data.Table("challenge/setting/" + std::to_string(challengeId));
}

// A daily time window "H:M-H:M" as seconds of the day, bounds included; an hour above 23 ends
// the day at 23:59:59. None for any other text.
std::optional<std::pair<int, int>> Window(const std::string& condition) {
    const auto dash = condition.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto part = [](const std::string& text) -> std::optional<int> {
        int hours = 0;
        int minutes = 0;
        char end = 0;
        // The extra %c catches trailing text: "10:30" fills two fields and passes, "10:30x" fills
        // three and is rejected. A second dash in the condition fails the same way.
        if (std::sscanf(text.c_str(), "%d:%d%c", &hours, &minutes, &end) != 2) return std::nullopt;
        if (hours < 0 || minutes < 0 || minutes > 59) return std::nullopt;
        // "22:00-24:00" becomes 79200 to 86399, so the last second of the day still lies inside
        // the window.
        if (hours > 23) return 23 * 3600 + 59 * 60 + 59;
        return hours * 3600 + minutes * 60;
    };
    const auto from = part(condition.substr(0, dash));
    const auto to = part(condition.substr(dash + 1));
    if (!from || !to) return std::nullopt;
    return std::pair{*from, *to};
}

// Counted from midnight and not from the reset hour, to match Window's bounds: 06:30 gives 23400.
int SecondOfDay(const std::string& now) {
    const long long at = Wallet::ParseTime(now).value_or(0);
    return static_cast<int>(((at % DAY) + DAY) % DAY);
}

// The caller's challenge rows with the ids of the rows a call changed, added to its answer.
class Rows {
public:
    // Building a Rows already changes the stored user data: it creates missing lists and drops
    // lapsed daily rows. Handlers therefore build one before they read the block, even if they
    // change nothing themselves.
    explicit Rows(ApiCall& call) : _call(call) {
        Json& user = call.User();
        // Members first: adding one moves the others, so references are taken afterwards.
        if (!user["Challenge"].is_object()) user["Challenge"] = Json::object();
        Json& block = user["Challenge"];
        for (const char* list : {"Achieve", "Progress"})
            if (!block[list].is_array()) block[list] = Json::array();
        DropPastDays();
    }

    Json& Achieve() { return _call.User()["Challenge"]["Achieve"]; }
    Json& Progress() { return _call.User()["Challenge"]["Progress"]; }

    // The achievement of a step, or none.
    Json* FindAchieve(int challengeId, int settingId) {
        // The pointer leads into the stored list, so it must not be kept across an AchieveStep,
        // which may move the rows.
        for (Json& row : Achieve())
            if (row.value("masterId", 0) == challengeId && row.value("challengeSettingId", 0) == settingId)
                return &row;
        return nullptr;
    }

    // The counter of a challenge's content and condition; made at 0 when absent.
    Json& Counter(int challengeId, int contentId, const std::string& condition) {
        // The condition is part of the key, so one content can have a general counter and separate
        // ones for particular conditions. The returned reference lasts until the next counter is
        // added; achieving a step grows the other list and leaves it valid.
        Json& list = Progress();
        for (Json& row : list)
            if (row.value("masterId", 0) == challengeId && row.value("challengeContentId", 0) == contentId &&
                row.value("condition", "") == condition)
                return row;
        // A new counter is not yet marked as changed; it enters the answer only once SetProgress
        // has recorded its id.
        list.push_back({{"id", NextId(list)},
                        {"masterId", challengeId},
                        {"challengeContentId", contentId},
                        {"condition", condition},
                        {"progress", 0},
                        {"updatedAt", ""}});
        return list.back();
    }

    void SetProgress(Json& counter, int progress) {
        counter["progress"] = progress;
        // This time decides whether a daily counter survives the next reset and whether today's
        // login was already counted.
        counter["updatedAt"] = _call.now;
        _progress.insert(counter.value("id", 0));
    }

    // Achieves a step unless it is achieved already; false then.
    bool AchieveStep(int challengeId, int contentId, int settingId) {
        // Keeps one achievement per step, so calling again for a step reached earlier neither
        // resets its "receivedAt" nor makes its reward payable twice.
        if (FindAchieve(challengeId, settingId)) return false;
        Json& list = Achieve();
        // Taken before the push, so that the same id goes into the row and into the set of changed
        // ids.
        const int id = NextId(list);
        list.push_back({{"id", id},
                        {"masterId", challengeId},
                        {"challengeContentId", contentId},
                        {"challengeSettingId", settingId},
                        {"status", ACHIEVED},
                        {"achievedAt", _call.now},
                        {"receivedAt", ""},
                        {"updatedAt", _call.now}});
        _achieve.insert(id);
        return true;
    }

    void MarkReceived(Json& achieve) {
        achieve["status"] = RECEIVED;
        achieve["receivedAt"] = _call.now;
        achieve["updatedAt"] = _call.now;
        _achieve.insert(achieve.value("id", 0));
    }

    [[nodiscard]] bool Changed() const { return !_progress.empty() || !_achieve.empty(); }

    // The changed rows as the answer's "Challenge" block.
    Json ChangedBlock() {
        return {{"Achieve", Pick(Achieve(), _achieve)}, {"Progress", Pick(Progress(), _progress)}};
    }

    // Joins the changed rows to the answer's User: replaces rows of the same id it already has.
    void AddTo(ApiAnswer& answer) {
        // A refused answer gets no user data, and an unchanged one is left without a Challenge
        // block.
        if (!Changed() || answer.refusal) return;
        Json changed = ChangedBlock();
        Json& user = answer.payload["User"];
        if (!user.is_object()) user = _call.ChangedUser(Json::object());
        if (!user["Challenge"].is_object()) user["Challenge"] = Json::object();
        Json& block = user["Challenge"];
        for (const char* name : {"Achieve", "Progress"}) {
            if (!block[name].is_array()) block[name] = Json::array();
            Json& list = block[name];
            for (Json& row : changed[name]) {
                // Several counts can run on one answer. If the first sends counter 4 at 1 and the
                // second raises it to 2, the row is replaced and the client gets counter 4 once,
                // at 2.
                auto same = std::find_if(list.begin(), list.end(), [&](const Json& held) {
                    return held.value("id", 0) == row.value("id", 0);
                });
                if (same != list.end())
                    *same = std::move(row);
                else
                    list.push_back(std::move(row));
            }
        }
    }

private:
    static int NextId(const Json& list) {
        // One above the highest id in the list: 1 for an empty list, 8 for ids 3 and 7.
        int next = 1;
        for (const Json& row : list)
            next = std::max(next, row.value("id", 0) + 1);
        return next;
    }
    static Json Pick(const Json& list, const std::set<int>& ids) {
        Json picked = Json::array();
        for (const Json& row : list)
            if (ids.count(row.value("id", 0)) != 0) picked.push_back(row);
        return picked;
    }

    // Rows of a daily challenge changed before the last reset count as none: the day's goals
    // start again.
    void DropPastDays() {
        // Without the challenge table no type is known, so nothing is dropped; a row whose
        // challenge is not in the table is kept as well.
        const DevTable* challenges = _call.data.Table("challenge");
        if (!challenges) return;
        const std::string reset = LastReset(_call.now);
        const auto past = [&](const Json& row) {
            const DevTable::Row* challenge = challenges->FindById(row.value("masterId", 0));
            return challenge && IsDaily(challenges->Text(*challenge, "type")) &&
                   row.value("updatedAt", "") < reset;
        };
        for (const char* name : {"Achieve", "Progress"}) {
            Json& list = _call.User()["Challenge"][name];
            Json kept = Json::array();
            for (Json& row : list)
                if (!past(row)) kept.push_back(std::move(row));
            list = std::move(kept);
        }
    }

    ApiCall& _call;
    std::set<int> _progress;
    std::set<int> _achieve;
};

// Add sums the amounts; Reach keeps the highest value reported, for goals such as a level, where
// reporting the same value again must not count twice.
enum class Measure { Add, Reach };

void Count(ApiCall& call, ApiAnswer& answer, std::string_view task, int amount, std::string_view condition,
           Measure measure) {
    const DevTable* challenges = call.data.Table("challenge");
    const DevTable* contents = call.data.Table("challenge/content");
    if (answer.refusal || !challenges || !contents || amount <= 0) return;
    // Several contents may carry the same task name, so their ids are gathered first and the steps
    // are matched by id.
    std::set<int> counted;
    for (const auto& row : contents->Rows())
        if (contents->Text(row, "name") == task) counted.insert(contents->Int(row, "id"));
    if (counted.empty()) return;
    // Further logins before the next 05:00 leave the counter alone. Logins at 04:00 and 05:10
    // count as two days, those at 05:10 and 23:00 as one.
    const bool onceADay = task == "Login";
    const std::string reset = LastReset(call.now);
    Rows rows(call);
    for (const auto& challenge : challenges->Rows()) {
        const int challengeId = challenges->Int(challenge, "id");
        const DevTable* settings = SettingsOf(call, challengeId);
        if (!settings || !Running(call, *challenges, challenge)) continue;
        // One counter per content and step condition; time windows are achieved, not counted.
        std::set<std::pair<int, std::string>> counters;
        for (const auto& step : settings->Rows()) {
            const int content = settings->Int(step, "challengeContentId");
            const std::string& stepCondition = settings->Text(step, "condition");
            if (counted.count(content) == 0 || stepCondition.find('-') != std::string::npos) continue;
            // A step without a condition counts whatever the caller reports; one with a condition
            // needs exactly that text.
            if (!stepCondition.empty() && stepCondition != condition) continue;
            counters.insert({content, stepCondition});
        }
        for (const auto& [content, stepCondition] : counters) {
            Json& counter = rows.Counter(challengeId, content, stepCondition);
            const int before = counter.value("progress", 0);
            if (onceADay && before > 0 && counter.value("updatedAt", "") >= reset) continue;
            const int after = measure == Measure::Add ? before + amount : std::max(before, amount);
            // Happens for Reach when the value is no higher than the one held; the row then keeps
            // its time and stays out of the answer.
            if (after == before) continue;
            rows.SetProgress(counter, after);
            // One call can pass several steps. With steps at 5, 10 and 30, going from 8 to 11
            // achieves 10; the step at 5 also matches, but AchieveStep leaves its existing row
            // alone.
            for (const auto& step : settings->Rows())
                if (settings->Int(step, "challengeContentId") == content &&
                    settings->Text(step, "condition") == stepCondition &&
                    after >= settings->Int(step, "value"))
                    rows.AchieveStep(challengeId, content, settings->Int(step, "id"));
        }
    }
    rows.AddTo(answer);
}

// The caller's challenge counters and achievements.
ApiAnswer Progress(ApiCall& call) {
    // Built before the block is copied below, so that the copy has both lists and no daily rows
    // from before the reset.
    Rows rows(call);
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Challenge", call.User()["Challenge"]}});
    return answer;
}

// A login-time step: the steps of that content and window that hold the server time now.
ApiAnswer Achieve(ApiCall& call) {
    const int contentId = call.post.value("challengeContentId", 0);
    const std::string condition = call.post.value("condition", "");
    const auto window = Window(condition);
    const DevTable* challenges = call.data.Table("challenge");
    if (!window || !challenges) return Refuse(GameApiCode::UNKNOWN_ID, "そのチャレンジはありません");
    const int second = SecondOfDay(call.now);
    const bool open = window->first <= second && second <= window->second;
    Rows rows(call);
    // Separates a step that does not exist, or whose event is not running, from one asked for at
    // the wrong time; the refusals below depend on this order.
    bool known = false;
    for (const auto& challenge : challenges->Rows()) {
        const int challengeId = challenges->Int(challenge, "id");
        const DevTable* settings = SettingsOf(call, challengeId);
        if (!settings || !Running(call, *challenges, challenge)) continue;
        for (const auto& step : settings->Rows()) {
            if (settings->Int(step, "challengeContentId") != contentId ||
                settings->Text(step, "condition") != condition)
                continue;
            known = true;
            const int settingId = settings->Int(step, "id");
            // Outside the window nothing is written, so the refusal that follows leaves the
            // caller's counters as they were.
            if (!open || rows.FindAchieve(challengeId, settingId)) continue;
            Json& counter = rows.Counter(challengeId, contentId, condition);
            // The counter is lifted to the step's value and never lowered: steps with values 1 and
            // 3 on the same window leave it at 3.
            rows.SetProgress(counter, std::max(counter.value("progress", 0), settings->Int(step, "value")));
            rows.AchieveStep(challengeId, contentId, settingId);
        }
    }
    if (!known) return Refuse(GameApiCode::UNKNOWN_ID, "そのチャレンジはありません");
    if (!open) return Refuse(GameApiCode::NOT_ENOUGH, "チャレンジの時間ではありません");
    // Here the window is open and at least one step matched, so no change means that each matching
    // step had been achieved before.
    if (!rows.Changed()) return Refuse(GameApiCode::ALREADY_DONE, "達成済みのチャレンジです");
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Challenge", rows.ChangedBlock()}});
    return answer;
}

// Pays the rewards of achieved steps of one challenge, each once.
ApiAnswer Receive(ApiCall& call) {
    const int challengeId = call.post.value("masterId", 0);
    const DevTable* challenges = call.data.Table("challenge");
    const DevTable::Row* challenge = challenges ? challenges->FindById(challengeId) : nullptr;
    // The event's dates are not checked here, so a step achieved while the event ran can still be
    // received after its end.
    const DevTable* settings = SettingsOf(call, challengeId);
    if (!challenge || !settings) return Refuse(GameApiCode::UNKNOWN_ID, "そのチャレンジはありません");
    const auto list = call.post.find("challengeSettingIdList");
    if (list == call.post.end() || !list->is_array() || list->empty())
        return Refuse(GameApiCode::UNKNOWN_ID, "受け取る報酬が選ばれていません");
    std::vector<int> ids;
    for (const Json& id : *list) {
        // The whole list is checked before anything is paid. A repeated id, as in 3, 3, is refused
        // along with unknown ones.
        if (!id.is_number_integer() || !settings->FindById(id.get<int>()) ||
            std::find(ids.begin(), ids.end(), id.get<int>()) != ids.end())
            return Refuse(GameApiCode::UNKNOWN_ID, "その報酬はありません");
        ids.push_back(id.get<int>());
    }
    const int eventId = challenges->Int(*challenge, "eventId");
    Rows rows(call);
    Json rewards = Json::array();
    // Added once every step is paid: a refused later step leaves the box as it was.
    std::vector<Json> overflow;
    for (const int settingId : ids) {
        Json* achieve = rows.FindAchieve(challengeId, settingId);
        if (!achieve) return Refuse(GameApiCode::NOT_ENOUGH, "まだ達成していません");
        if (!achieve->value("receivedAt", "").empty())
            return Refuse(GameApiCode::ALREADY_DONE, "受け取り済みの報酬です");
        rows.MarkReceived(*achieve);
        // The registry undoes what was granted when a later step is refused.
        const DevTable::Row& step = *settings->FindById(settingId);
        // A step has up to three rewards in numbered columns, "assetId1" to "assetId3"; an asset
        // id of 0 or less is an empty slot.
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            const int asset = settings->Int(step, "assetId" + n);
            if (asset <= 0) continue;
            const int reference = settings->Int(step, "referenceId" + n);
            const int number = settings->Int(step, "assetNumber" + n);
            if (!Wallet::Grant(call.User(), call.data, asset, reference, number, call.now)) {
                // An item past its limit waits in the present box instead of blocking the step.
                if (!OverItemLimit(call, asset, reference))
                    return Refuse(GameApiCode::NOT_ENOUGH, "これ以上持てません");
                overflow.push_back({{"kindId", PRESENT_KIND},
                                    {"reasonId", CHALLENGE_CLEAR_REASON},
                                    {"assetId", asset},
                                    {"referenceId", reference},
                                    {"assetNumber", number},
                                    {"jsonMessage", "{}"},
                                    {"expiredAt", Wallet::FormatTime(Wallet::ParseTime(call.now).value_or(0) +
                                                                     PRESENT_DAYS * DAY)},
                                    {"createdAt", call.now}});
            }
            // Listed also when the asset went to the present box, so the answer shows the full
            // reward of each step.
            rewards.push_back({{"assetId", asset},
                               {"referenceId", reference},
                               {"assetNumber", number},
                               {"reasonId", CHALLENGE_CLEAR_REASON},
                               {"eventId", eventId}});
        }
    }
    for (auto& present : overflow)
        call.states.Of(call.player->playerId).home.AddPresent(std::move(present));
    // Grants may touch any of these sections, and unlike challenge rows their changes are not
    // tracked by id, so each section the user has is sent whole.
    Json blocks = {{"Challenge", rows.ChangedBlock()}};
    for (const char* member : {"Currency", "Item", "Ticket", "Card"})
        if (call.User().contains(member)) blocks[member] = call.User()[member];
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    answer.payload["Reward"] = rewards;
    return answer;
}

}  // namespace

// The amount is added to the counters; 0 or less changes nothing.
void CountChallenge(ApiCall& call, ApiAnswer& answer, std::string_view task, int amount,
                    std::string_view condition) {
    Count(call, answer, task, amount, condition, Measure::Add);
}

void ReachChallenge(ApiCall& call, ApiAnswer& answer, std::string_view task, int value,
                    std::string_view condition) {
    Count(call, answer, task, value, condition, Measure::Reach);
}

void CountCharaLove(ApiCall& call, ApiAnswer& answer, int charaId, int experience) {
    const DevTable* levels = call.data.Table("chara/level");
    if (!levels || charaId == 0) return;
    // As the client reads it: the last level whose total the experience reaches, up to the
    // character's cap.
    int level = 1;
    // Later rows overwrite earlier ones, so the table has to be in rising order of experience.
    // With totals 0, 100 and 300 for levels 1 to 3, an experience of 250 gives level 2.
    for (const auto& row : levels->Rows())
        if (levels->Int(row, "totalExperience") <= experience) level = levels->Int(row, "id");
    if (const DevTable* charas = call.data.Table("chara"))
        if (const DevTable::Row* chara = charas->FindById(charaId)) {
            const int cap = charas->Int(*chara, "levelUpperLimit");
            // A limit of 0, as well as a character missing from the table, leaves the level
            // uncapped.
            if (cap > 0) level = std::min(level, cap);
        }
    // The character's id is the condition, so steps for that character match, and so do steps
    // without a condition, whose counter keeps the highest level reported for any character.
    ReachChallenge(call, answer, "CharaLove", level, std::to_string(charaId));
}

void ChallengeBadge(ApiCall& call, ApiAnswer& answer) {
    Json& badges = answer.payload["Badge"];
    if (answer.refusal || !badges.is_array() || badges.empty() ||
        badges[0].contains("hasNotReceiveChallengeReward"))
        return;
    // Dropping lapsed rows first keeps a daily reward that can no longer be received from lighting
    // the badge.
    Rows rows(call);
    bool waiting = false;
    for (const Json& row : rows.Achieve())
        waiting = waiting || row.value("receivedAt", "").empty();
    badges[0]["hasNotReceiveChallengeReward"] = waiting;
}

// Any kind not listed, an empty one included, counts as a main quest.
std::string QuestTask(std::string_view kind) {
    if (kind == "daily") return "QuestDaily";
    if (kind == "eventstory") return "QuestEvent";
    if (kind == "eventbirthday") return "QuestBirthday";
    return "QuestMain";
}

void RegisterChallenge(EndpointRegistry& registry) {
    // Progress and Achieve are the handlers above, not the Rows methods of the same names.
    registry.Add("challenge/progress", ApiKind::Session, Progress);
    registry.Add("challenge/receive", ApiKind::Session, Receive);
    registry.Add("challenge/achieve", ApiKind::Session, Achieve);
}

}  // namespace Tools::ApiHandlers
