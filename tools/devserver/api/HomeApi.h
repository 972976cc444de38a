#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

class GameData;

// What the home screen's endpoints keep per player: the present box, its history, the settings,
// the banners and the badge the home notice answers. Tests fill it through GameApi::EditHome.
struct DevHomeState {
    using Json = nlohmann::ordered_json;
    // Waiting presents as the client reads them (id, kindId, reasonId, assetId, referenceId,
    // assetNumber, jsonMessage, expiredAt, createdAt); ids are kept unique by AddPresent.
    std::vector<Json> presents;
    // Received presents, newest last, each with its receivedAt.
    std::vector<Json> history;
    // Setting values by setting id (masterId).
    std::map<int, int> settings;
    // The banners the home notice sends, and the badge members it sends besides presentCount.
    std::vector<Json> banners;
    Json badge = Json::object();
    // Members of the home notice's User (for example "Treasure").
    Json noticeUser = Json::object();
    int nextPresentId = 1;

    // Adds a waiting present; a missing or taken id gets the next free one. Returns the id.
    int AddPresent(Json present);
    // The settings as the User's Setting rows.
    [[nodiscard]] Json SettingRows() const;
};

// A refused call of a home endpoint.
struct HomeRefusal {
    int code;
    std::string ed;
};

// The answers of "home/notice", "present/find", "present/receive" and "setting/update".
namespace HomeApi {
using Json = nlohmann::ordered_json;

// The payload for `post`, or a refusal (nothing changed then). `now` is the server time text.
// Received presents are credited to `user` within the possession limits of `data`'s tables;
// what does not fit stays in the box.
[[nodiscard]] Json Answer(std::string_view endpoint, const Json& post, DevHomeState& state, Json& user,
                          const GameData& data, const std::string& now, std::optional<HomeRefusal>& refusal);
}  // namespace HomeApi

}  // namespace Tools
