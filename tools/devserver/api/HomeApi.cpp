/*
 * Answers the home endpoints from one player's DevHomeState: listing and receiving presents,
 * changing a setting and building the home notice. Answer picks the handler by endpoint name, and
 * each handler returns the payload or fills `refusal` before it has changed anything. Receiving is
 * the one path that also writes to the player's `user` record: it credits the contents through
 * Wallet and moves the present from the box to the history. Presents are loose JSON objects,
 * matched by their "id" member.
 */
#include "devserver/api/HomeApi.h"

#include <algorithm>
#include <set>

#include "devserver/api/GameData.h"
#include "devserver/api/JsonMembers.h"
#include "devserver/api/Wallet.h"

namespace Tools {
namespace {

using Json = nlohmann::ordered_json;

// The same number as GameApiCode::BAD_REQUEST.
constexpr int BAD_REQUEST = 10400;
constexpr int HISTORY_KIND = 1;
constexpr int BUNDLE_ASSET = 16;
// UpdateSetting tests these ids as ranges, so their order matters: 1 to 3 are switches, 4 to 6
// volumes, and 7 again takes 0 or 1.
constexpr int FIRST_SETTING = 1;  // ACTION_POINT
constexpr int LAST_SWITCH = 3;    // DISABLED_LATE_AT_NIGHT
constexpr int LAST_VOLUME = 6;    // VOICE
constexpr int MOVIE_PLAY_TYPE = 7;

// A list of whole numbers, or none when the member is missing or holds anything else.
std::optional<std::vector<int>> IntList(const Json& post, const char* member) {
    auto it = post.find(member);
    if (it == post.end() || !it->is_array()) return std::nullopt;
    std::vector<int> values;
    for (const Json& value : *it) {
        // One element of another type, even 1.0, rejects the whole list. An empty array is valid
        // and gives an empty list, not none.
        if (!value.is_number_integer()) return std::nullopt;
        values.push_back(value.get<int>());
    }
    return values;
}

// Reads the state without changing it; both members are checked before anything is listed.
Json Find(const Json& post, DevHomeState& state, std::optional<HomeRefusal>& refusal) {
    auto kinds = IntList(post, "kindIdList");
    const std::string order = TextOf(post, "orderBy");
    if (!kinds || (order != "DESC" && order != "ASC")) {
        refusal = HomeRefusal{BAD_REQUEST, "present/find needs kindIdList and orderBy ASC or DESC"};
        return {};
    }
    std::vector<Json> listed;
    // Only a list of exactly [1] selects the history. Any other list, [1, 2] included, filters the
    // waiting box by kindId. The history is stored newest last, so it is copied in reverse and
    // needs no sort.
    if (*kinds == std::vector<int>{HISTORY_KIND}) {
        listed.assign(state.history.rbegin(), state.history.rend());
    } else {
        for (const Json& present : state.presents)
            if (std::find(kinds->begin(), kinds->end(), IntOf(present, "kindId")) != kinds->end())
                listed.push_back(present);
        // Newest first by creation time, then by id, for "DESC".
        std::stable_sort(listed.begin(), listed.end(), [&](const Json& a, const Json& b) {
            // createdAt is compared as text, which follows time as long as it is written year
            // first with fixed widths. Equal times fall back to the id: under "DESC", ids 3 and 5
            // of the same second list 5 first.
            const auto ka = std::make_pair(TextOf(a, "createdAt"), IntOf(a, "id"));
            const auto kb = std::make_pair(TextOf(b, "createdAt"), IntOf(b, "id"));
            return order == "DESC" ? kb < ka : ka < kb;
        });
    }
    Json payload;
    payload["User"] = {{"Present", listed}};
    return payload;
}

// What a present hands over: itself, or a bundle's contents from the master table; none for a
// bundle the table does not know.
std::vector<Json> Contents(const Json& present, const GameData& data) {
    if (IntOf(present, "assetId") != BUNDLE_ASSET) return {present};
    std::vector<Json> contents;
    const DevTable* details = data.Table("bundle/asset/detail");
    if (!details) return contents;
    // A bundle present's referenceId selects the detail rows by masterId. Each content keeps the
    // id of the present it came from: present 9 with two matching rows gives two contents, both
    // with id 9.
    const int bundle = IntOf(present, "referenceId");
    for (const auto& row : details->Rows())
        if (details->Int(row, "masterId") == bundle)
            contents.push_back({{"id", IntOf(present, "id")},
                                {"assetId", details->Int(row, "assetId")},
                                {"referenceId", details->Int(row, "referenceId")},
                                {"assetNumber", details->Int(row, "assetNumber")}});
    return contents;
}

// Handles the ids one by one in the order sent. An id not in the box is skipped without a refusal,
// and so is a repeated id once its present has been received.
Json Receive(const Json& post, DevHomeState& state, Json& user, const GameData& data, const std::string& now,
             std::optional<HomeRefusal>& refusal) {
    auto ids = IntList(post, "userPresentIdList");
    if (!ids) {
        refusal = HomeRefusal{BAD_REQUEST, "present/receive needs userPresentIdList"};
        return {};
    }
    Json rewards = Json::array();
    // Names of the User blocks touched by the credits; the set makes each block go out once
    // however many contents changed it.
    std::set<std::string> changed;
    for (int id : *ids) {
        auto it = std::find_if(state.presents.begin(), state.presents.end(),
                               [&](const Json& present) { return IntOf(present, "id") == id; });
        if (it == state.presents.end()) continue;
        const std::vector<Json> contents = Contents(*it, data);
        // A present is handed over whole or stays in the box: a bundle whose one content does
        // not fit leaves the others uncredited too.
        Json credited = user;
        // The grants are tried on the copy, which replaces `user` only when all of them succeed.
        // It is taken afresh for each present, so credits made earlier in the same call count
        // toward the limits. The emptiness test is needed because all_of is true for an empty
        // list, and a bundle without known contents would otherwise be used up for nothing.
        const bool fits =
            !contents.empty() && std::all_of(contents.begin(), contents.end(), [&](const Json& c) {
                return Wallet::GrantWithinLimits(credited, data, IntOf(c, "assetId"), IntOf(c, "referenceId"),
                                                 IntOf(c, "assetNumber"), now);
            });
        if (!fits) continue;
        user = std::move(credited);
        for (const Json& content : contents) {
            // Contents whose asset has no User block are still listed as rewards.
            if (const char* block = Wallet::BlockOf(IntOf(content, "assetId"))) changed.insert(block);
            rewards.push_back(content);
        }
        // Copied before the erase below, which invalidates `it`.
        Json received = *it;
        received["receivedAt"] = now;
        state.history.push_back(received);
        state.presents.erase(it);
    }
    // The answer carries the whole remaining box and each changed block in full, not just the
    // differences. Reward is an empty array when nothing was handed over.
    Json payload;
    payload["User"] = {{"Present", state.presents}};
    for (const std::string& block : changed)
        payload["User"][block] = user[block];
    payload["Reward"] = rewards;
    return payload;
}

Json UpdateSetting(const Json& post, DevHomeState& state, std::optional<HomeRefusal>& refusal) {
    const auto masterId = post.find("masterId");
    const auto value = post.find("value");
    const bool typed = masterId != post.end() && masterId->is_number_integer() && value != post.end() &&
                       value->is_number_integer();
    const int id = typed ? masterId->get<int>() : 0;
    const int v = typed ? value->get<int>() : -1;
    const bool known = id >= FIRST_SETTING && id <= MOVIE_PLAY_TYPE;
    // Volumes take 0 to 100, the other settings 0 or 1: id 5 accepts 80, id 2 refuses it.
    const bool inRange = id > LAST_SWITCH && id <= LAST_VOLUME ? v >= 0 && v <= 100 : v == 0 || v == 1;
    if (!typed || !known || !inRange) {
        refusal = HomeRefusal{BAD_REQUEST, "setting/update needs a known masterId and a value in its range"};
        return {};
    }
    state.settings[id] = v;
    Json payload;
    payload["User"] = {{"Setting", state.SettingRows()}};
    return payload;
}

Json Notice(DevHomeState& state) {
    // Works on a copy, so the count is taken from the box at each call and never stored; it
    // overrides a presentCount already in the badge.
    Json badge = state.badge;
    badge["presentCount"] = static_cast<int>(state.presents.size());
    Json payload;
    payload["User"] = state.noticeUser;
    payload["Badge"] = Json::array({badge});
    payload["Banner"] = state.banners;
    return payload;
}

}  // namespace

// Keeps nextPresentId above every id handed out here, so a replacement id needs no second search.
// Starting from an empty box, a present with id 7 keeps it and the counter moves to 8; another
// with id 7 becomes 8 and the counter moves to 9.
int DevHomeState::AddPresent(Json present) {
    int id = IntOf(present, "id");
    const bool taken = std::any_of(presents.begin(), presents.end(),
                                   [&](const Json& other) { return IntOf(other, "id") == id; });
    if (id <= 0 || taken) id = nextPresentId;
    // The maximum stops a low explicit id from pulling the counter back.
    nextPresentId = std::max(nextPresentId, id + 1);
    present["id"] = id;
    presents.push_back(std::move(present));
    return id;
}

// Rows come out in ascending id order, the order of the map; without settings the result is an
// empty array, not null.
Json DevHomeState::SettingRows() const {
    Json list = Json::array();
    for (const auto& [id, value] : settings)
        list.push_back({{"id", id}, {"masterId", id}, {"value", value}});
    return list;
}

namespace HomeApi {

// An endpoint that matches none of the names is answered as the home notice, so a new endpoint
// needs its own branch before the last return.
Json Answer(std::string_view endpoint, const Json& post, DevHomeState& state, Json& user,
            const GameData& data, const std::string& now, std::optional<HomeRefusal>& refusal) {
    if (endpoint == "present/find") return Find(post, state, refusal);
    if (endpoint == "present/receive") return Receive(post, state, user, data, now, refusal);
    if (endpoint == "setting/update") return UpdateSetting(post, state, refusal);
    return Notice(state);
}

}  // namespace HomeApi
}  // namespace Tools
