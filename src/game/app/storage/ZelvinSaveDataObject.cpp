/*
 * Makes the device ID on demand and converts the main record to and from JSON. The ID is part of
 * the stored record, so a loaded one is reused.
 */
#include "app/storage/ZelvinSaveDataObject.h"

#include <chrono>
#include <ctime>

#include "app/storage/CryptoUtil.h"
#include "app/storage/Guid.h"

namespace Zelvin::Game::SaveData {
namespace {

std::string LocalTimeText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 19 characters plus the terminator for a four-digit year, so 32 bytes are
    // enough.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

template <class T>
void ReadField(const Engine::Json& json, const char* key, T& field) {
    // A missing or null key leaves the field as it was: a new record keeps its default, a reused
    // one its old value.
    if (auto it = json.find(key); it != json.end() && !it->is_null()) it->get_to(field);
}

}  // namespace

const std::string& ZelvinSaveDataObject::DeviceID() {
    // Empty means not made yet, so later calls return the same ID.
    if (_deviceID.empty())
        _deviceID = Util::CryptoUtil::Sha256(Util::Guid::NewGuidDigits() + LocalTimeText());
    return _deviceID;
}

void to_json(Engine::Json& json, const ZelvinSaveDataObject& record) {
    json = Engine::Json::object();
    json["playerID"] = record.playerID;
    json["commonKey"] = record.commonKey;
    json["registerType"] = record.registerType;
    json["gameSaveDataInfos"] = record.gameSaveDataInfos;
    // Writes the member as it is; an ID not yet asked for is stored empty and still made on a
    // later DeviceID() call.
    json["_deviceID"] = record._deviceID;
}

void from_json(const Engine::Json& json, ZelvinSaveDataObject& record) {
    ReadField(json, "playerID", record.playerID);
    ReadField(json, "commonKey", record.commonKey);
    ReadField(json, "registerType", record.registerType);
    ReadField(json, "gameSaveDataInfos", record.gameSaveDataInfos);
    ReadField(json, "_deviceID", record._deviceID);
}

}  // namespace Zelvin::Game::SaveData
