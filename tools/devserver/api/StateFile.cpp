/*
 * Turns the players, their game states and their ledgers into one JSON document and back, and
 * moves that document to and from disk. Write and Read mirror each other by member name, so a
 * member added to one needs its partner in the other; Read gives most members a default, which
 * lets files without them load under the same version number. Load runs Read on the parsed file,
 * while Save takes JSON that is already built. Read fills a local Contents, so a failed read hands
 * out nothing half done.
 */
#include "devserver/api/StateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "devserver/api/JsonMembers.h"
#include "devserver/api/Wallet.h"

namespace Tools::StateFile {
namespace {

// Read refuses a file with another number, so raising this turns away the files written before.
constexpr int VERSION = 1;

// loginAt is not among these members, so a restored player starts with it empty.
Json PlayerJson(const DevPlayer& player) {
    return {{"playerId", player.playerId},    {"deviceId", player.deviceId},
            {"commonKey", player.commonKey},  {"sessionKey", player.sessionKey},
            {"nickName", player.nickName},    {"lastName", player.lastName},
            {"firstName", player.firstName},  {"tutorialAt", player.tutorialAt},
            {"loginCount", player.loginCount}};
}

// The present box, its history and the settings; the notice's badge and banners are test controls.
Json HomeJson(const DevHomeState& home) {
    return {{"presents", home.presents},
            {"history", home.history},
            {"settings", home.SettingRows()},
            {"nextPresentId", home.nextPresentId}};
}

// A file of an earlier server has no home: an empty box and no settings.
void ReadHome(const Json& json, DevHomeState& home) {
    home.presents = json.value("presents", std::vector<Json>{});
    home.history = json.value("history", std::vector<Json>{});
    for (const Json& row : json.value("settings", Json::array()))
        home.settings[row.at("masterId").get<int>()] = row.at("value").get<int>();
    // Ids stay unique even when the counter is missing or behind the kept presents.
    home.nextPresentId = json.value("nextPresentId", 1);
    // With kept ids 4 and 9 and a stored counter of 6, the next id becomes 10. The history counts
    // too, since its presents have ids as well.
    for (const auto* list : {&home.presents, &home.history})
        for (const Json& present : *list)
            home.nextPresentId = std::max(home.nextPresentId, IntOf(present, "id") + 1);
}

// The rolled game, its played cards and hit turn, the behaviour log and the test controls are not
// written, so they start at their defaults after a restart, while the stage, kind and turn count
// of an unfinished game come back.
Json GameJson(const DevGameState& state) {
    Json game = {{"playingKind", state.playingKind},
                 {"playingEventId", state.playingEventId},
                 {"playedTurns", state.playedTurns},
                 {"clearedStages", state.clearedStages},
                 {"user", state.user},
                 {"friends", state.friends},
                 {"eventLogins", state.eventLogins}};
    // Read treats null and a missing member alike: no stage is being played.
    game["playingStage"] = state.playingStage ? Json(*state.playingStage) : Json(nullptr);
    // Friend gifts and opened event stories.
    game["gifts"] = state.gifts;
    // A map with int keys becomes an array of pairs, not an object: days {2: 5} is written as
    // [[2,5]], and Read's std::map<int, ...> takes the same form back. The friends, keyed by text,
    // are a plain object.
    game["eventStories"] = state.eventStories;
    game["home"] = HomeJson(state.home);
    game["loginBonus"] = {{"granted", state.loginBonus.granted},
                          {"lastGameDay", state.loginBonus.lastGameDay},
                          {"registeredAt", state.loginBonus.registeredAt},
                          {"days", state.loginBonus.days}};
    return game;
}

Json LedgerJson(const DevLedger& ledger) {
    Json rows = Json::array();
    for (const auto& row : ledger.rows)
        rows.push_back(
            {{"dateTime", row.dateTime}, {"reason", row.reason}, {"paid", row.paid}, {"free", row.free}});
    // The balance lives in the player's Currency.
    return {{"rows", rows}, {"receipts", ledger.receipts}};
}

}  // namespace

Json Write(const PlayerStore& players, const PlayerState& states,
           const std::map<std::string, DevLedger>& ledgers, Json replays) {
    Json root = {{"version", VERSION}, {"players", Json::array()}};
    // The player list leads: a state or ledger whose id has no player here is not written, and a
    // player without one simply lacks that member.
    for (const auto& [id, player] : players.All()) {
        Json entry = PlayerJson(player);
        if (const DevGameState* state = states.Find(id)) entry["game"] = GameJson(*state);
        if (auto ledger = ledgers.find(id); ledger != ledgers.end())
            entry["ledger"] = LedgerJson(ledger->second);
        root["players"].push_back(std::move(entry));
    }
    root["replays"] = std::move(replays);
    return root;
}

Engine::Result<Contents> Read(const Json& json) {
    // The order of the checks matters: value() throws on anything but an object, and operator[] on
    // a const object needs the key to exist.
    if (!json.is_object() || json.value("version", 0) != VERSION || !json.contains("players") ||
        !json["players"].is_array())
        return Engine::Error{1, "not a dev server state file of version " + std::to_string(VERSION)};
    Contents contents;
    // Replays are optional, so a missing list, or a member that is not a list, leaves none kept.
    if (auto replays = json.find("replays"); replays != json.end() && replays->is_array())
        contents.replays = *replays;
    // at() throws on a missing member and value() on one of the wrong type; both end in the catch
    // below, so one bad entry fails the whole file instead of quietly losing a player.
    try {
        for (const auto& entry : json["players"]) {
            DevPlayer player;
            player.playerId = entry.at("playerId").get<std::string>();
            player.deviceId = entry.value("deviceId", "");
            player.commonKey = entry.at("commonKey").get<std::string>();
            player.sessionKey = entry.value("sessionKey", "");
            player.nickName = entry.value("nickName", "");
            player.lastName = entry.value("lastName", "");
            player.firstName = entry.value("firstName", "");
            player.tutorialAt = entry.value("tutorialAt", "");
            player.loginCount = entry.value("loginCount", 0);
            if (player.playerId.empty()) return Engine::Error{1, "a player without an id"};
            if (auto game = entry.find("game"); game != entry.end()) {
                DevGameState& state = contents.states.Of(player.playerId);
                if (game->contains("playingStage") && !(*game)["playingStage"].is_null())
                    state.playingStage = (*game)["playingStage"].get<int>();
                state.playingKind = game->value("playingKind", "");
                state.playingEventId = game->value("playingEventId", 0);
                state.playedTurns = game->value("playedTurns", 0);
                state.clearedStages = game->value("clearedStages", std::set<int>{});
                state.user = game->value("user", Json::object());
                state.eventLogins = game->value("eventLogins", std::map<int, std::string>{});
                // Held in a name because items() just refers to the object; a temporary would be
                // gone before the loop ran. Relations that are not whole numbers are skipped.
                const Json friends = game->value("friends", Json::object());
                for (const auto& [other, status] : friends.items())
                    if (status.is_number_integer()) state.friends[other] = status.get<int>();
                // Friend gifts and opened event stories.
                state.gifts = game->value("gifts", Json::array());
                state.eventStories = game->value("eventStories", std::map<int, Json>{});
                ReadHome(game->value("home", Json::object()), state.home);
                const Json bonus = game->value("loginBonus", Json::object());
                state.loginBonus.granted = bonus.value("granted", false);
                state.loginBonus.lastGameDay = bonus.value("lastGameDay", "");
                state.loginBonus.registeredAt = bonus.value("registeredAt", "");
                state.loginBonus.days = bonus.value("days", std::map<int, int>{});
            }
            if (auto ledger = entry.find("ledger"); ledger != entry.end()) {
                DevLedger& kept = contents.ledgers[player.playerId];
                // A file of an earlier server kept the credited balance beside the Currency: it
                // joins the Currency now (the file written next no longer has it).
                const auto paid = ledger->value("paid", std::int64_t{0});
                const auto free = ledger->value("free", std::int64_t{0});
                // This must follow the game part, whose assignment to state.user would wipe the
                // joined amounts. A ledger paid of 100 on a Currency paid of 20 gives 120, and the
                // history row for it has an empty time.
                if (paid != 0 || free != 0)
                    Wallet::AddDiamonds(contents.states.Of(player.playerId).user, paid, free, "");
                kept.receipts = ledger->value("receipts", std::vector<std::string>{});
                for (const auto& row : ledger->value("rows", Json::array()))
                    kept.rows.push_back({row.value("dateTime", ""), row.value("reason", ""),
                                         row.value("paid", std::int64_t{0}),
                                         row.value("free", std::int64_t{0})});
            }
            // Comes last because player is moved away here, while its id is the key for the state
            // and ledger above.
            contents.players.Restore(std::move(player));
        }
    } catch (const Json::exception& error) {
        return Engine::Error{1, std::string("a player entry does not read: ") + error.what()};
    }
    return contents;
}

Engine::Result<std::optional<Contents>> Load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::optional<Contents>();
    std::ifstream in(path);
    if (!in) return Engine::Error{1, "cannot read " + path};
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) return Engine::Error{1, path + ": not JSON"};
    auto contents = Read(json);
    if (!contents) return Engine::Error{1, path + ": " + contents.GetError().message};
    return std::optional<Contents>(std::move(contents).Value());
}

Engine::Status Save(const std::string& path, const Json& json) {
    // In the same directory, since rename can replace a file in one step just within one file
    // system.
    const std::string temporary = path + ".tmp";
    // dump throws on text that is not valid UTF-8; running it before open leaves the disk
    // untouched in that case.
    const std::string text = json.dump(1);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Engine::Error{1, "cannot write " + temporary};
    // A temporary left by an earlier run keeps its mode through O_CREAT: the keys inside are
    // for the owner only whatever it was.
    if (::fchmod(fd, 0600) != 0) {
        ::close(fd);
        std::remove(temporary.c_str());
        return Engine::Error{1, "cannot restrict " + temporary};
    }
    std::size_t written = 0;
    // write may take part of the text, so the loop goes on from what is written; an error leaves
    // the count short and the check below fails.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file. When either step fails, the old file stays and the temporary goes.
    const bool synced = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return Engine::Error{1, "cannot replace " + path};
    }
    return Engine::Success();
}

}  // namespace Tools::StateFile
