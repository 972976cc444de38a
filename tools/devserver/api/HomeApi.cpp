#include "devserver/api/HomeApi.h"

#include <algorithm>

#include "devserver/api/JsonMembers.h"

namespace Tools {
namespace {

using Json = nlohmann::ordered_json;

constexpr int BAD_REQUEST = 10400;
constexpr int HISTORY_KIND = 1;
constexpr int BUNDLE_ASSET = 16;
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
        if (!value.is_number_integer()) return std::nullopt;
        values.push_back(value.get<int>());
    }
    return values;
}

Json SettingList(const DevHomeState& state) {
    Json list = Json::array();
    for (const auto& [id, value] : state.settings)
        list.push_back({{"id", id}, {"masterId", id}, {"value", value}});
    return list;
}

Json Find(const Json& post, DevHomeState& state, std::optional<HomeRefusal>& refusal) {
    auto kinds = IntList(post, "kindIdList");
    const std::string order = TextOf(post, "orderBy");
    if (!kinds || (order != "DESC" && order != "ASC")) {
        refusal = HomeRefusal{BAD_REQUEST, "present/find needs kindIdList and orderBy ASC or DESC"};
        return {};
    }
    std::vector<Json> listed;
    if (*kinds == std::vector<int>{HISTORY_KIND}) {
        listed.assign(state.history.rbegin(), state.history.rend());
    } else {
        for (const Json& present : state.presents)
            if (std::find(kinds->begin(), kinds->end(), IntOf(present, "kindId")) != kinds->end())
                listed.push_back(present);
        // Newest first by creation time, then by id, for "DESC".
        std::stable_sort(listed.begin(), listed.end(), [&](const Json& a, const Json& b) {
            const auto ka = std::make_pair(TextOf(a, "createdAt"), IntOf(a, "id"));
            const auto kb = std::make_pair(TextOf(b, "createdAt"), IntOf(b, "id"));
            return order == "DESC" ? kb < ka : ka < kb;
        });
    }
    Json payload;
    payload["User"] = {{"Present", listed}};
    return payload;
}

Json Receive(const Json& post, DevHomeState& state, const std::string& now,
             std::optional<HomeRefusal>& refusal) {
    auto ids = IntList(post, "userPresentIdList");
    if (!ids) {
        refusal = HomeRefusal{BAD_REQUEST, "present/receive needs userPresentIdList"};
        return {};
    }
    Json rewards = Json::array();
    for (int id : *ids) {
        auto it = std::find_if(state.presents.begin(), state.presents.end(),
                               [&](const Json& present) { return IntOf(present, "id") == id; });
        if (it == state.presents.end()) continue;
        const int asset = IntOf(*it, "assetId");
        const int reference = IntOf(*it, "referenceId");
        if (state.atLimit.count({asset, reference})) continue;
        if (asset == BUNDLE_ASSET) {
            for (const Json& content : state.bundles[reference]) {
                Json reward = content;
                reward["id"] = id;
                rewards.push_back(reward);
            }
        } else {
            rewards.push_back(*it);
        }
        Json received = *it;
        received["receivedAt"] = now;
        state.history.push_back(received);
        state.presents.erase(it);
    }
    Json payload;
    payload["User"] = {{"Present", state.presents}};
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
    const bool inRange = id > LAST_SWITCH && id <= LAST_VOLUME ? v >= 0 && v <= 100 : v == 0 || v == 1;
    if (!typed || !known || !inRange) {
        refusal = HomeRefusal{BAD_REQUEST, "setting/update needs a known masterId and a value in its range"};
        return {};
    }
    state.settings[id] = v;
    Json payload;
    payload["User"] = {{"Setting", SettingList(state)}};
    return payload;
}

Json Notice(DevHomeState& state) {
    Json badge = state.badge;
    badge["presentCount"] = static_cast<int>(state.presents.size());
    Json payload;
    payload["User"] = state.noticeUser;
    payload["Badge"] = Json::array({badge});
    payload["Banner"] = state.banners;
    return payload;
}

}  // namespace

int DevHomeState::AddPresent(Json present) {
    int id = IntOf(present, "id");
    const bool taken = std::any_of(presents.begin(), presents.end(),
                                   [&](const Json& other) { return IntOf(other, "id") == id; });
    if (id <= 0 || taken) id = nextPresentId;
    nextPresentId = std::max(nextPresentId, id + 1);
    present["id"] = id;
    presents.push_back(std::move(present));
    return id;
}

namespace HomeApi {

Json Answer(std::string_view endpoint, const Json& post, DevHomeState& state, const std::string& now,
            std::optional<HomeRefusal>& refusal) {
    if (endpoint == "present/find") return Find(post, state, refusal);
    if (endpoint == "present/receive") return Receive(post, state, now, refusal);
    if (endpoint == "setting/update") return UpdateSetting(post, state, refusal);
    return Notice(state);
}

}  // namespace HomeApi
}  // namespace Tools
