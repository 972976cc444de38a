/*
 * Answers a player's entry into a story event and the requests for its point ranking. Login turns
 * the clock into a game day, compares it with the day kept in the player's state, and on a new day
 * raises the day count and grants the bonus before it builds the answer from the changed user.
 * Both handlers take their order from Ranked, which rebuilds the list from the player states and
 * the content's NPCs on each call, so no rank is stored here. Times are compared as text, which
 * works only while they share one fixed-width format.
 */
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "devserver/api/GameApi.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

// The story event rules of ours (content/api/event.json "story"), with their defaults.
constexpr const char* DAY_TURN = "05:00:00";
constexpr int RANKING_PAGE = 100;

// The seconds part may be absent: "05:00" and "05:00:00" both give 18000. Text with fewer than two
// numbers gives 0, which puts the turn of the day at midnight.
long long ClockSeconds(const std::string& clock) {
    int hours = 0, minutes = 0, seconds = 0;
    if (std::sscanf(clock.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) < 2) return 0;
    return hours * 3600LL + minutes * 60LL + seconds;
}

// Returns a reference, so the fallback is static to outlive the call. Anything but an object is
// replaced by it, because value() on another JSON type throws.
const Json& StoryRules(const ApiCall& call) {
    static const Json none = Json::object();
    const Json& rules = call.content.StoryEventRules();
    return rules.is_object() ? rules : none;
}

// "yyyy-MM-dd" of the game day holding now: the day turns at the rules' hour, not at midnight.
std::string GameDay(const ApiCall& call) {
    const auto seconds = Wallet::ParseTime(call.now);
    if (!seconds) return {};
    const long long turn = ClockSeconds(StoryRules(call).value("dayTurn", std::string(DAY_TURN)));
    // Moving the clock back by the turn makes the calendar date the game day: with a turn of
    // 05:00, 04:59:59 on the 2nd becomes 23:59:59 on the 1st, and 05:00:00 becomes midnight on the
    // 2nd.
    return Wallet::FormatTime(*seconds - turn).substr(0, 10);
}

// Reads the first Status row only; a user without an event block or with an empty list counts as 0
// points, which keeps them out of the ranking.
int EventPointsOf(const Json& user) {
    const auto event = user.find("Event");
    if (event == user.end() || !event->contains("Status") || !(*event)["Status"].is_array() ||
        (*event)["Status"].empty())
        return 0;
    return (*event)["Status"][0].value("point", 0);
}

// The login is open strictly between the start and the completion: the client keeps entering
// the event (its story map, its rewards) after the end until then.
bool LoginOpen(const ApiCall& call, int eventId) {
    const DevTable* events = call.data.Table("event/master");
    const DevTable::Row* event = events ? events->FindById(eventId) : nullptr;
    // An event with an empty completionAt is closed here, since no text sorts before the empty
    // one.
    return event && events->Text(*event, "startAt") < call.now &&
           call.now < events->Text(*event, "completionAt");
}

// False for an unknown event, and still false at the very second of endAt.
bool Ended(const ApiCall& call, int eventId) {
    const DevTable* events = call.data.Table("event/master");
    const DevTable::Row* event = events ? events->FindById(eventId) : nullptr;
    return event && events->Text(*event, "endAt") < call.now;
}

struct Entry {
    int score;
    Json user;
};

// Everyone with points in the event, best first: dev players and the content's NPCs.
std::vector<Entry> Ranked(const ApiCall& call) {
    std::vector<Entry> entries;
    for (const auto& [id, state] : call.states.All()) {
        const DevPlayer* player = call.players.Find(id);
        const int score = EventPointsOf(state.user);
        // A state whose id has no player identity is skipped, since the row below needs its names
        // and login time.
        if (!player || score <= 0) continue;
        entries.push_back({score,
                           {{"playerId", id},
                            {"total", score},
                            {"nickName", player->nickName},
                            {"firstName", player->firstName},
                            {"lastName", player->lastName},
                            {"introduction", state.user.value("introduction", "")},
                            {"trophyId1", state.user.value("trophyId1", 0)},
                            {"trophyId2", state.user.value("trophyId2", 0)},
                            {"loginAt", player->loginAt},
                            {"levelId", Wallet::Level(state.user, call.data)}}});
    }
    // NPC logins are stored as an age in seconds, so they are turned into times relative to now
    // and stay equally recent however late the server runs.
    const auto now = Wallet::ParseTime(call.now).value_or(0);
    for (const Json& npc : call.content.Npcs()) {
        const int score = npc.value("eventPoint", 0);
        if (score <= 0) continue;
        entries.push_back({score,
                           {{"playerId", npc.value("playerId", "")},
                            {"total", score},
                            {"nickName", npc.value("nickName", "")},
                            {"introduction", npc.value("introduction", "")},
                            {"trophyId1", npc.value("trophyId1", 0)},
                            {"trophyId2", npc.value("trophyId2", 0)},
                            {"loginAt", Wallet::FormatTime(now - npc.value("loginAgo", 0LL))},
                            {"levelId", npc.value("levelId", 0)},
                            {"cardId", npc.value("cardId", 0)},
                            {"cardTalent", npc.value("cardTalent", 0)}}});
    }
    // The sort is stable so that equal scores keep their order of insertion: dev players stand
    // before NPCs, and a repeated request gives the same order while the data is unchanged.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });
    return entries;
}

// `index` counts from 0 and must be inside the list; rank and id are index + 1. Equal scores do
// not share a rank: two leading entries with 500 points get ranks 1 and 2.
Json Row(const std::vector<Entry>& entries, std::size_t index) {
    return {{"id", static_cast<int>(index) + 1},
            {"score", entries[index].score},
            {"rank", static_cast<int>(index) + 1},
            {"user", entries[index].user}};
}

// Gives the 0-based index, not the rank. Empty for a player without points, as Ranked leaves them
// out.
std::optional<std::size_t> PlaceOf(const std::vector<Entry>& entries, const std::string& playerId) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].user.value("playerId", "") == playerId) return i;
    return std::nullopt;
}

// The first login of a game day counts a day of the event and pays that day's login bonus; the
// episodes of the login open with it (those of the end at the first login after the end).
ApiAnswer Login(ApiCall& call) {
    const int eventId = call.post.value("eventId", 0);
    if (!LoginOpen(call, eventId)) return Refuse(GameApiCode::UNKNOWN_ID, "開催中のイベントではありません");
    DevGameState& state = call.states.Of(call.player->playerId);
    Json& user = state.user;
    const std::string today = GameDay(call);
    Json rewards = Json::array();
    // Adds no points; the day count below reads status[0] and writes the first Status row of the
    // user, so it relies on that row being there after this call.
    Json status = Wallet::AddEventPoints(user, 0, call.now);
    // Any day other than the stored one counts as new. The day is stored before the bonus is
    // granted, so a second login on the same game day skips the whole block.
    if (state.eventLogins[eventId] != today) {
        state.eventLogins[eventId] = today;
        const int day = status[0].value("day", 0) + 1;
        // `status` is a separate copy, so the new day has to go into the user, from which the
        // answer's Event block is taken below.
        user["Event"]["Status"][0]["day"] = day;
        if (const DevTable* bonus = call.data.Table("event/login/bonus/" + std::to_string(eventId))) {
            for (const auto& row : bonus->Rows()) {
                // The bonus follows the number of days logged in, not the calendar: a player whose
                // third login falls on the event's fifth day gets the row of day 3. A day without
                // a row pays nothing.
                if (bonus->Int(row, "day") != day) continue;
                for (int i = 1; i <= 3; ++i) {
                    const std::string n = std::to_string(i);
                    const int asset = bonus->Int(row, "assetId" + n);
                    // A row holds up to three rewards in numbered columns (assetId1 to assetId3);
                    // 0 marks an unused one, and later columns are still read.
                    if (asset == 0) continue;
                    const int reference = bonus->Int(row, "referenceId" + n);
                    const int number = bonus->Int(row, "assetNumber" + n);
                    // A reward that could not be granted is left out of the list, so the client is
                    // shown only what was paid.
                    if (!Wallet::Grant(user, call.data, asset, reference, number, call.now)) continue;
                    rewards.push_back({{"assetId", asset},
                                       {"referenceId", reference},
                                       {"assetNumber", number},
                                       {"reasonId", 0},
                                       {"eventId", eventId}});
                }
            }
        }
    }
    // Built after the bonus so that it carries the new day. The episodes are opened outside the
    // daily check, so those of the end also open when the event ends between two logins of one
    // game day.
    Json blocks = {{"Event", {{"Status", user["Event"]["Status"]}}}};
    // The episodes that come with the login, played at once: only those opened now.
    if (Json opened = OpenLoginEpisodes(call, eventId, Ended(call, eventId)); !opened.empty())
        blocks["Event"]["Memory"] = {{"Story", std::move(opened)}};
    if (user.contains("Currency")) blocks["Currency"] = user["Currency"];
    if (user.contains("Item")) blocks["Item"] = user["Item"];
    // The player's own ranking row; none while the player has no points.
    const auto entries = Ranked(call);
    // Stays an empty array rather than a missing member when the player has no place.
    Json own = Json::array();
    if (const auto place = PlaceOf(entries, call.player->playerId)) own.push_back(Row(entries, *place));
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    answer.payload["Reward"] = rewards;
    answer.payload["Ranking"] = {{"EventPoint", std::move(own)}};
    return answer;
}

// A page of the ranking: pages start at the ranks the rules list (1, 101, 1001), each as long as
// the rules' page; "myRank" asks for the page's worth around the caller instead.
ApiAnswer Ranking(ApiCall& call) {
    const int eventId = call.post.value("eventId", 0);
    const DevTable* events = call.data.Table("event/master");
    if (!events || !events->FindById(eventId))
        return Refuse(GameApiCode::UNKNOWN_ID, "そのイベントはありません");
    const auto entries = Ranked(call);
    const Json& rules = StoryRules(call);
    // At least 1, so that a page can hold a row whatever the rules say.
    const auto size = static_cast<std::size_t>(std::max(1, rules.value("rankingPageSize", RANKING_PAGE)));
    const Json starts = rules.value("rankingPageStarts", Json::array({1, 101, 1001}));
    const int page = std::max(1, call.post.value("page", 1));
    std::size_t first = 0;
    if (static_cast<std::size_t>(page) <= starts.size()) {
        // The starts are ranks counted from 1, the list counts from 0: page 2 with start 101
        // begins at index 100. The inner max keeps a start of 0 from becoming a huge unsigned
        // index.
        first =
            static_cast<std::size_t>(std::max(1, starts[static_cast<std::size_t>(page) - 1].get<int>()) - 1);
    } else {
        first = (static_cast<std::size_t>(page) - 1) * size;
    }
    if (call.post.value("myRank", false)) {
        // A caller without points has no place and gets the requested page instead.
        if (const auto place = PlaceOf(entries, call.player->playerId)) {
            // Puts the caller mid-page: with a size of 100, index 120 starts at 70. The comparison
            // comes first because the unsigned subtraction would wrap for the top places.
            first = *place > size / 2 ? *place - size / 2 : 0;
            // Near the bottom the page is pulled up to stay full: with 150 entries, index 140
            // would start at 90 but starts at 50.
            if (entries.size() > size) first = std::min(first, entries.size() - size);
        }
    }
    Json list = Json::array();
    // A page past the last entry gives an empty list, not a refusal.
    for (std::size_t i = first; i < entries.size() && list.size() < size; ++i)
        list.push_back(Row(entries, i));
    ApiAnswer answer;
    answer.payload["Ranking"] = {{"EventPoint", list}};
    return answer;
}

}  // namespace

void RegisterEvent(EndpointRegistry& registry) {
    registry.Add("eventstory/login", ApiKind::Session, Login);
    registry.Add("eventstory/ranking", ApiKind::Session, Ranking);
}

}  // namespace Tools::ApiHandlers
