#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Tools {

// One player of the dev server. The session key is empty until a login.
struct DevPlayer {
    std::string playerId;
    std::string deviceId;
    std::string commonKey;
    std::string sessionKey;
    std::string nickName;
    std::string lastName;
    std::string firstName;
    std::string tutorialAt;
    int loginCount = 0;
    // The last login, as other players' friend lists show it.
    std::string loginAt;
};

// Players by player id, and the player each device last registered or authorised.
class PlayerStore {
public:
    // A new player with a fresh id and common key, bound to `deviceId`.
    DevPlayer& Register(const std::string& deviceId);
    DevPlayer* Find(std::string_view playerId);
    const DevPlayer* Find(std::string_view playerId) const;
    DevPlayer* FindByDevice(std::string_view deviceId);
    const DevPlayer* FindByDevice(std::string_view deviceId) const;
    void Bind(DevPlayer& player, const std::string& deviceId);
    [[nodiscard]] std::size_t size() const { return _players.size(); }
    [[nodiscard]] const std::map<std::string, DevPlayer, std::less<>>& All() const { return _players; }
    // Puts back a player as a stored state file holds it, bound to its device.
    void Restore(DevPlayer player);

    static std::string NewKey();

private:
    std::map<std::string, DevPlayer, std::less<>> _players;
    std::map<std::string, std::string, std::less<>> _deviceToPlayer;
};

}  // namespace Tools
