/*
 * Keeps players in a map by id and, beside it, a map from device id to player id, so a device
 * lookup takes two steps and ends at the same record. Register and Restore both finish in Bind,
 * which writes the device map. Players are not removed here and a std::map does not move its
 * entries, so a reference handed out stays good while others are added.
 */
#include "devserver/api/PlayerStore.h"

#include "devserver/api/ApiCrypto.h"

namespace Tools {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view KEY_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t PLAYER_ID_LENGTH = 10;
constexpr std::size_t KEY_LENGTH = 32;

}  // namespace

std::string PlayerStore::NewKey() {
    return ApiCrypto::RandomText(KEY_LENGTH, KEY_ALPHABET);
}

DevPlayer& PlayerStore::Register(const std::string& deviceId) {
    std::string id;
    do {
        // The first digit leaves out 0, so the id reads as a ten-digit number; an id already held
        // is drawn again.
        id = ApiCrypto::RandomText(1, "123456789") + ApiCrypto::RandomText(PLAYER_ID_LENGTH - 1, DIGITS);
    } while (_players.count(id) != 0);
    DevPlayer& player = _players[id];
    player.playerId = id;
    player.commonKey = NewKey();
    Bind(player, deviceId);
    return player;
}

DevPlayer* PlayerStore::Find(std::string_view playerId) {
    auto it = _players.find(playerId);
    return it == _players.end() ? nullptr : &it->second;
}

const DevPlayer* PlayerStore::Find(std::string_view playerId) const {
    auto it = _players.find(playerId);
    return it == _players.end() ? nullptr : &it->second;
}

DevPlayer* PlayerStore::FindByDevice(std::string_view deviceId) {
    auto it = _deviceToPlayer.find(deviceId);
    return it == _deviceToPlayer.end() ? nullptr : Find(it->second);
}

const DevPlayer* PlayerStore::FindByDevice(std::string_view deviceId) const {
    auto it = _deviceToPlayer.find(deviceId);
    return it == _deviceToPlayer.end() ? nullptr : Find(it->second);
}

void PlayerStore::Restore(DevPlayer player) {
    const std::string device = player.deviceId;
    // std::move is just a cast, so the key is still whole when it is read; the members move in the
    // assignment itself.
    DevPlayer& kept = _players[player.playerId] = std::move(player);
    Bind(kept, device);
}

void PlayerStore::Bind(DevPlayer& player, const std::string& deviceId) {
    // Without this, players with no device would share one entry.
    if (deviceId.empty()) return;
    player.deviceId = deviceId;
    _deviceToPlayer[deviceId] = player.playerId;
}

}  // namespace Tools
