/*
 * Keeps which episodes of a story event each player has opened and watched, as rows in the
 * player's state grouped by event id. Rows are added by the event login or by paying story passes,
 * and the viewed mark on one row is what allows the next episode to be bought. OpenStory makes all
 * its checks before it takes the price and adds the row last, so a refusal leaves the episode list
 * as it was.
 */
#include <algorithm>
#include <string>

#include "devserver/api/GameApi.h"
#include "devserver/api/JsonMembers.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

// How an episode opens (story/event/master conditionTypeId).
constexpr int OPENS_WITH_LOGIN = 1;
// Such an episode opens at a login only once the caller of OpenLoginEpisodes reports the event as
// ended.
constexpr int OPENS_AFTER_END = 2;
constexpr int OPENS_WITH_STORY_PASS = 3;
constexpr const char* STORY_PASS = "StoryPass";

// Each event has its own table; null when there is none, which callers must check.
const DevTable* Episodes(const ApiCall& call, int eventId) {
    return call.data.Table("story/event/master/" + std::to_string(eventId));
}

// The caller's open episodes of an event, made empty on first use.
Json& OpenEpisodes(ApiCall& call, int eventId) {
    // Indexing creates the event's entry, so this is for callers that may write. The reference
    // points into the player's state: rows pushed through it are kept.
    Json& rows = call.states.Of(call.player->playerId).eventStories[eventId];
    if (!rows.is_array()) rows = Json::array();
    return rows;
}

// The pointer leads into `rows` and may dangle once a row is added, so use it before calling Open.
const Json* FindOpen(const Json& rows, int masterId) {
    for (const Json& row : rows)
        if (IntOf(row, "masterId") == masterId) return &row;
    return nullptr;
}

// Opens an episode; the new row (not watched yet).
Json Open(Json& rows, int masterId, const std::string& now) {
    // One above the highest id in use, not the row count: ids 1, 2 and 5 give 6, and an empty list
    // gives 1.
    int next = 1;
    for (const Json& row : rows)
        next = std::max(next, IntOf(row, "id") + 1);
    Json row = {{"id", next}, {"masterId", masterId}, {"viewedAt", ""}, {"updatedAt", now}};
    rows.push_back(row);
    return row;
}

// The event item that opens the event's episodes; 0 when the event has none.
int StoryPassOf(const ApiCall& call, int eventId) {
    const DevTable* items = call.data.Table("event/item");
    if (!items) return 0;
    for (const auto& row : items->Rows())
        if (items->Int(row, "eventId") == eventId && items->Text(row, "type") == STORY_PASS)
            return items->Int(row, "id");
    return 0;
}

// Matches the event as well as the item, since a row belongs to both. An empty object when the
// user holds no such row.
Json ItemRow(const Json& user, int masterId, int eventId) {
    for (const Json& item : user.value("Item", Json::array()))
        if (IntOf(item, "masterId") == masterId && IntOf(item, "eventId") == eventId) return item;
    return Json::object();
}

Json EventMemory(Json stories) {
    return {{"Memory", {{"Story", std::move(stories)}}}};
}

// The story map stays open after the event's end until its completion time.
bool StoriesOpen(const ApiCall& call, int eventId) {
    const DevTable* events = call.data.Table("event/master");
    const DevTable::Row* event = events ? events->FindById(eventId) : nullptr;
    if (!event) return false;
    const std::string& completion = events->Text(*event, "completionAt");
    // An event without a completion time closes its stories at its end. Both limits are inclusive,
    // unlike those of the event login.
    const std::string& end = completion.empty() ? events->Text(*event, "endAt") : completion;
    return events->Text(*event, "startAt") <= call.now && call.now <= end;
}

// Opens the next episode on the story map with story passes: the one before it is open and
// watched, and its price (conditionValue) is held.
ApiAnswer OpenStory(ApiCall& call) {
    const int eventId = call.post.value("eventId", 0);
    const int storyId = call.post.value("storyId", 0);
    if (!StoriesOpen(call, eventId)) return Refuse(GameApiCode::UNKNOWN_ID, "開催中のイベントではありません");
    const DevTable* episodes = Episodes(call, eventId);
    const DevTable::Row* episode = episodes ? episodes->FindById(storyId) : nullptr;
    if (!episode) return Refuse(GameApiCode::UNKNOWN_ID, "そのストーリーはありません");
    Json& rows = OpenEpisodes(call, eventId);
    if (FindOpen(rows, storyId)) return Refuse(GameApiCode::UNKNOWN_ID, "そのストーリーは解放済みです");
    // Buying needs an open predecessor, so the first episode of a chain cannot be bought here; it
    // has to be opened another way, such as by the login.
    const Json* previous = FindOpen(rows, episodes->Int(*episode, "previousId"));
    if (!previous) return Refuse(GameApiCode::UNKNOWN_ID, "直前のストーリーを解放してください");
    // MarkEventEpisodeViewed fills this time.
    if (TextOf(*previous, "viewedAt").empty())
        return Refuse(GameApiCode::UNKNOWN_ID, "直前のストーリーを再生してください");
    if (episodes->Int(*episode, "conditionTypeId") != OPENS_WITH_STORY_PASS)
        return Refuse(GameApiCode::UNKNOWN_ID, "このストーリーはチケットでは解放できません");
    const int pass = StoryPassOf(call, eventId);
    const int price = episodes->Int(*episode, "conditionValue");
    Json& user = call.User();
    // The last check, because it also spends: a price of 3 adds -3 passes. A price of 0 skips it
    // and opens the episode even when the event has no pass item.
    if (price > 0 && (pass == 0 || !Wallet::AddEventItems(user, call.data, pass, eventId, -price)))
        return Refuse(GameApiCode::NOT_ENOUGH, "ストーリーチケットが足りません");
    Open(rows, storyId, call.now);
    // Sends the whole list of open episodes, while the login sends only the newly opened ones.
    Json blocks = {{"Event", EventMemory(rows)}};
    if (pass != 0) blocks["Item"] = Json::array({ItemRow(user, pass, eventId)});
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    return answer;
}

// The open episodes of an event (or of the story list's chapter id: none).
ApiAnswer Progress(ApiCall& call) {
    const int eventId = call.post.value("eventId", 0);
    const auto& opened = call.states.Of(call.player->playerId).eventStories;
    // Looks up with find, so that asking about an unknown id adds no entry to the state; the
    // answer is then an empty list.
    const auto found = opened.find(eventId);
    const Json stories = found != opened.end() && found->second.is_array() ? found->second : Json::array();
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Event", EventMemory(stories)}});
    return answer;
}

}  // namespace

// Runs up to and including endAt, and so may turn false while StoriesOpen still lets the player
// open and watch episodes until the completion time.
bool EventRunning(const ApiCall& call, int eventId) {
    const DevTable* events = call.data.Table("event/master");
    const DevTable::Row* event = events ? events->FindById(eventId) : nullptr;
    return event && events->Text(*event, "startAt") <= call.now && call.now <= events->Text(*event, "endAt");
}

// Returns only the rows added by this call. Episodes already open are skipped, so a repeated login
// returns an empty list and keeps their viewed times.
Json OpenLoginEpisodes(ApiCall& call, int eventId, bool ended) {
    Json opened = Json::array();
    const DevTable* episodes = Episodes(call, eventId);
    if (!episodes) return opened;
    Json& rows = OpenEpisodes(call, eventId);
    for (const auto& episode : episodes->Rows()) {
        const int id = episodes->Int(episode, "id");
        const int condition = episodes->Int(episode, "conditionTypeId");
        const bool opens = condition == OPENS_WITH_LOGIN || (ended && condition == OPENS_AFTER_END);
        if (opens && !FindOpen(rows, id)) opened.push_back(Open(rows, id, call.now));
    }
    return opened;
}

// Takes no event id, so it looks through the caller's rows of each event whose stories are open.
void MarkEventEpisodeViewed(ApiCall& call, int masterId) {
    for (auto& [eventId, rows] : call.states.Of(call.player->playerId).eventStories) {
        if (!StoriesOpen(call, eventId) || !rows.is_array()) continue;
        for (Json& row : rows) {
            // A row with a viewed time is left alone: watching again keeps the time of the first
            // view.
            if (IntOf(row, "masterId") != masterId || !TextOf(row, "viewedAt").empty()) continue;
            row["viewedAt"] = call.now;
            row["updatedAt"] = call.now;
        }
    }
}

void RegisterEventStory(EndpointRegistry& registry) {
    registry.Add("eventstory/openstory", ApiKind::Session, OpenStory);
    registry.Add("memory/story/eventProgress", ApiKind::Session, Progress);
}

}  // namespace Tools::ApiHandlers
