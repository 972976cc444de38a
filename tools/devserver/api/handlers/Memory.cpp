/*
 * Serves the endpoints that record which memories a player has viewed and which character is
 * chosen. The handlers check the posted id, and the viewing ones pass it to MarkViewed, which
 * stamps or adds a row in a list of the User's "Memory" block. Changed then answers with just the
 * touched rows, while Memories answers with the whole block. View and ChooseChara are factories:
 * they return a handler bound to one list or one User member.
 */
#include <algorithm>

#include "devserver/api/GameApi.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

// Values of "storyTypeId" in the Story rows; the event value also makes View mark the episode
// viewed.
constexpr int MAIN_STORY = 1;
constexpr int LOVE_STORY = 2;
constexpr int EVENT_STORY = 5;

// Creates the list when it is missing. The reference points into the User, so adding a member
// there later may move what it refers to.
Json& MemoryList(ApiCall& call, const char* list) {
    Json& rows = call.User()["Memory"][list];
    if (!rows.is_array()) rows = Json::array();
    return rows;
}

// Marks `masterId` of a memory list viewed (the first view's time stays); the changed row.
Json MarkViewed(ApiCall& call, const char* list, int masterId, Json extra = Json::object()) {
    Json& rows = MemoryList(call, list);
    for (Json& row : rows) {
        if (row.value("masterId", 0) != masterId) continue;
        // Unlocked but not viewed yet: this is the first view.
        if (!row["viewedAt"].is_string() || row["viewedAt"].get<std::string>().empty())
            row["viewedAt"] = call.now;
        return row;
    }
    // New ids are one above the highest in this list, starting at 1. `extra` is written to new
    // rows alone; a row found above keeps the members it has.
    int next = 1;
    for (const Json& row : rows)
        next = std::max(next, row.value("id", 0) + 1);
    Json row = {{"id", next}, {"masterId", masterId}, {"viewedAt", call.now}};
    for (auto& [name, value] : extra.items())
        row[name] = value;
    rows.push_back(row);
    return row;
}

// `rows` must be an array, even for a single row, which is why callers wrap one row in
// Json::array.
ApiAnswer Changed(ApiCall& call, const char* list, Json rows) {
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Memory", {{list, std::move(rows)}}}});
    return answer;
}

// A view of one item; `table` names the master table its id must be a row of ("" checks nothing).
ApiHandler View(const char* list, std::string table) {
    // `list` is captured as a bare pointer, so it has to outlive the registry; string literals do.
    // A named table that is absent from the data refuses every id.
    return [list, table](ApiCall& call) {
        const int masterId = call.post.value("masterId", 0);
        const DevTable* rows = table.empty() ? nullptr : call.data.Table(table);
        if (masterId <= 0 || (!table.empty() && (!rows || !rows->FindById(masterId))))
            return Refuse(GameApiCode::UNKNOWN_ID, "その思い出はありません");
        Json extra = Json::object();
        if (std::string_view(list) == "Story") {
            extra["storyTypeId"] = call.post.value("storyTypeId", MAIN_STORY);
            // Watching an event episode lets the next one open.
            if (extra["storyTypeId"] == EVENT_STORY) MarkEventEpisodeViewed(call, masterId);
        }
        return Changed(call, list, Json::array({MarkViewed(call, list, masterId, std::move(extra))}));
    };
}

// A character's movie: a row of one of the per-character movie tables.
bool IsCharaMovie(const ApiCall& call, int masterId) {
    // Searches one table per character, so ViewMovie tries the common movie table first and comes
    // here only when that has no such row.
    const DevTable* charas = call.data.Table("chara");
    if (!charas) return false;
    for (const auto& row : charas->Rows()) {
        const DevTable* movies =
            call.data.Table("memory/movie/chara/" + std::to_string(charas->Int(row, "id")));
        if (movies && movies->FindById(masterId)) return true;
    }
    return false;
}

// Does not go through View because a movie id may come from either of two sources, while View
// checks a single table.
ApiAnswer ViewMovie(ApiCall& call) {
    const int masterId = call.post.value("masterId", 0);
    const DevTable* common = call.data.Table("memory/movie");
    if (masterId <= 0 || !((common && common->FindById(masterId)) || IsCharaMovie(call, masterId)))
        return Refuse(GameApiCode::UNKNOWN_ID, "その思い出はありません");
    return Changed(call, "Movie", Json::array({MarkViewed(call, "Movie", masterId)}));
}

// Every card of a character the player holds, viewed at once.
ApiAnswer ViewCards(ApiCall& call) {
    const int chara = call.post.value("charaId", 0);
    const DevTable* cards = call.data.Table("card");
    if (!cards || !call.data.Has("chara", chara))
        return Refuse(GameApiCode::UNKNOWN_ID, "そのキャラクターはいません");
    Json changed = Json::array();
    // A copy, so the loop does not depend on the User staying in place while MarkViewed adds rows
    // to it.
    const Json held = call.User().value("Card", Json::array());
    for (const Json& card : held) {
        const DevTable::Row* master = cards->FindById(card.value("masterId", 0));
        if (!master || cards->Int(*master, "charaId") != chara) continue;
        const int masterId = card.value("masterId", 0);
        // Several held copies of one card share a masterId: two copies of card 101 give one
        // changed row. Holding no card of the character gives an empty list, not a refusal.
        if (std::any_of(changed.begin(), changed.end(),
                        [&](const Json& r) { return r["masterId"] == masterId; }))
            continue;
        changed.push_back(
            MarkViewed(call, "Card", masterId, {{"hasSpecial", cards->Int(*master, "hasSpecial")}}));
    }
    return Changed(call, "Card", std::move(changed));
}

// The story id is only checked to be above 0. A love story also needs a known character, though
// "charaId" is not stored in the row.
ApiAnswer ReadStory(ApiCall& call, int type) {
    const int story = call.post.value("storyId", 0);
    if (story <= 0) return Refuse(GameApiCode::UNKNOWN_ID, "そのストーリーはありません");
    if (type == LOVE_STORY && !call.data.Has("chara", call.post.value("charaId", 0)))
        return Refuse(GameApiCode::UNKNOWN_ID, "そのキャラクターはいません");
    return Changed(call, "Story", Json::array({MarkViewed(call, "Story", story, {{"storyTypeId", type}})}));
}

// The favourite ("nominateCharaId") or the quest partner ("questCharaId") of the player.
ApiHandler ChooseChara(const char* member) {
    // `member` is kept as a pointer too and needs a literal. The "nominateCharaId" set here is
    // what the Daily login bonus reads to choose its rows.
    return [member](ApiCall& call) {
        const int chara = call.post.value("charaId", 0);
        if (!call.data.Has("chara", chara))
            return Refuse(GameApiCode::UNKNOWN_ID, "そのキャラクターはいません");
        call.User()[member] = chara;
        ApiAnswer answer;
        // No block is passed, since the choice is a plain member of the User and not part of a
        // list.
        answer.payload["User"] = call.ChangedUser(Json::object());
        return answer;
    };
}

// Touching the five lists first makes them arrays in the answer, even for a player who has viewed
// nothing.
ApiAnswer Memories(ApiCall& call) {
    for (const char* list : {"Story", "Card", "Voice", "Movie", "Comic"})
        MemoryList(call, list);
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Memory", call.User()["Memory"]}});
    return answer;
}

// Changes nothing and leaves the answer at its defaults; it gives "chara" a registered handler.
ApiAnswer Empty(ApiCall&) {
    return ApiAnswer{};
}

}  // namespace

void RegisterMemory(EndpointRegistry& registry) {
    registry.Add("memory/get", ApiKind::Session, Memories);
    registry.Add("memory/card/viewBulk", ApiKind::Session, ViewCards);
    registry.Add("memory/comic/view", ApiKind::Session, View("Comic", "comic"));
    registry.Add("memory/movie/view", ApiKind::Session, ViewMovie);
    // Voice and story views name no master table, so any id above 0 is accepted.
    registry.Add("memory/voice/view", ApiKind::Session, View("Voice", ""));
    registry.Add("memory/story/view", ApiKind::Session, View("Story", ""));
    registry.Add("story/main/read", ApiKind::Session,
                 [](ApiCall& call) { return ReadStory(call, MAIN_STORY); });
    registry.Add("story/love/read", ApiKind::Session,
                 [](ApiCall& call) { return ReadStory(call, LOVE_STORY); });
    registry.Add("chara", ApiKind::Session, Empty);
    registry.Add("chara/quest", ApiKind::Session, ChooseChara("questCharaId"));
    registry.Add("chara/nominate", ApiKind::Session, ChooseChara("nominateCharaId"));
}

}  // namespace Tools::ApiHandlers
