#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"

namespace Zelvin::Game::SaveData {

// How the player came to this device.
enum class REGISTER_TYPE { NONE = 0, REGISTER = 1, INHERITANCE = 2 };

// One entry of the file-name table of the per-type stores.
struct GameSaveDataInfo {
    std::string typeName;
    std::string fileName;
};
ENGINE_JSON_RECORD(GameSaveDataInfo, typeName, fileName)

// The main record: the player's identity on this device.
class ZelvinSaveDataObject {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Zelvin.Game.SaveData.ZelvinSaveDataObject";

    std::string playerID;
    std::string commonKey;
    REGISTER_TYPE registerType = REGISTER_TYPE::NONE;
    std::vector<GameSaveDataInfo> gameSaveDataInfos;

    // Made on first read: SHA-256 hex of a new GUID (32 digits) and the local time
    // "yyyy-MM-dd HH:mm:ss". It reaches the file with the next save of the main record.
    const std::string& DeviceID();

    friend void to_json(Engine::Json& json, const ZelvinSaveDataObject& record);
    friend void from_json(const Engine::Json& json, ZelvinSaveDataObject& record);

private:
    std::string _deviceID;
};

}  // namespace Zelvin::Game::SaveData
