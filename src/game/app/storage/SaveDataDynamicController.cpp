/*
 * Maps a record type to its stored file through the gameSaveDataInfos table in the main record,
 * and reports failed saves and loads. The recorded calls look the type up first and add or drop
 * its entry, while SaveNamed takes the file name as given and skips the table. The file work
 * itself goes through the virtual Execute steps. Changes to the table are followed by a save of
 * the main record, since the entry is the sole link from a type to its file.
 */
#include "app/storage/SaveDataDynamicController.h"

#include <algorithm>

#include "Base/Debug.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/Guid.h"
#include "app/storage/ZelvinSaveData.h"

namespace Zelvin::Storage {

// The GUID makes each call give a different name for the same type, so the name can't be worked
// out again later and has to be recorded.
std::string SaveDataDynamicController::CreateHash(std::string_view typeName) {
    return Util::CryptoUtil::Sha256(std::string(typeName) + Util::Guid::NewGuidText());
}

// Returns a copy, so the result stays valid when the table grows or shrinks afterwards. With
// duplicate entries the first one wins.
std::optional<Game::SaveData::GameSaveDataInfo> SaveDataDynamicController::FindInfo(
    std::string_view typeName) {
    const auto& infos = Game::ZelvinSaveData::Data().gameSaveDataInfos;
    auto it =
        std::find_if(infos.begin(), infos.end(), [&](const auto& info) { return info.typeName == typeName; });
    if (it == infos.end()) return std::nullopt;
    return *it;
}

Engine::Status SaveDataDynamicController::AddSaveDataInfo(std::string typeName, std::string fileName) {
    Game::ZelvinSaveData::Data().gameSaveDataInfos.push_back({std::move(typeName), std::move(fileName)});
    return Game::ZelvinSaveData::Save();
}

std::string SaveDataDynamicController::OutPutErrorLog(std::string_view str, std::string_view typeName,
                                                      std::string_view exceptionMessage) {
    std::string text(str);
    text += " in SaveDataDynamicController(";
    text += typeName;
    text += ") : ";
    text += exceptionMessage;
    return text;
}

void SaveDataDynamicController::InvokeFailedSaveEvent(std::string_view typeName, std::string_view fileName) {
    if (onFailedSave.HasSubscriber()) onFailedSave.Invoke(typeName, fileName);
}

void SaveDataDynamicController::InvokeFailedLoadEvent(std::string_view typeName, std::string_view fileName) {
    if (onFailedLoad.HasSubscriber()) onFailedLoad.Invoke(typeName, fileName);
}

Engine::Status SaveDataDynamicController::SaveRecorded(const std::string& typeName, const Engine::Json& json,
                                                       bool isEncrypt, std::string_view password) {
    if (auto info = FindInfo(typeName)) {
        Engine::Status status = ExecuteSave(info->fileName, json, isEncrypt, password);
        if (!status) return SaveFailed(typeName, info->fileName, isEncrypt, status.GetError());
        return status;
    }
    const std::string fileName = CreateHash(typeName);
    Engine::Status status = ExecuteSave(fileName, json, isEncrypt, password);
    // The entry is added after the file is written, so a failed write leaves no entry that points
    // to a file that was never made.
    if (status) status = AddSaveDataInfo(typeName, fileName);
    if (!status) return SaveFailed(typeName, fileName, isEncrypt, status.GetError());
    return status;
}

Engine::Status SaveDataDynamicController::SaveNamed(const std::string& typeName, std::string_view fileName,
                                                    const Engine::Json& json, bool isEncrypt,
                                                    std::string_view password) {
    Engine::Status status = ExecuteSave(fileName, json, isEncrypt, password);
    if (!status) return SaveFailed(typeName, fileName, isEncrypt, status.GetError());
    return status;
}

Engine::Status SaveDataDynamicController::DeleteRecorded(const std::string& typeName) {
    auto info = FindInfo(typeName);
    // A type without an entry has nothing to delete, which counts as success.
    if (!info) return Engine::Success();
    // The file goes first: if that fails, the entry is still there and the delete can be tried
    // again.
    if (Engine::Status deleted = ExecuteDelete(info->fileName); !deleted) return deleted;
    auto& infos = Game::ZelvinSaveData::Data().gameSaveDataInfos;
    std::erase_if(infos, [&](const auto& entry) { return entry.typeName == typeName; });
    return Game::ZelvinSaveData::Save();
}

// The returned error keeps the original code, but its message becomes the logged text with the
// type name in it.
Engine::Status SaveDataDynamicController::SaveFailed(const std::string& typeName, std::string_view fileName,
                                                     bool isEncrypt, const Engine::Error& error) {
    std::string text =
        OutPutErrorLog(isEncrypt ? "Failed SaveEncrypt" : "Failed Save", typeName, error.message);
    Engine::Debug::LogWarning(text);
    InvokeFailedSaveEvent(typeName, fileName);
    return Engine::Error{error.code, std::move(text)};
}

// Returns nothing because the load path answers with a new record; the log and the event are the
// signs of the failure.
void SaveDataDynamicController::LoadFailed(const std::string& typeName, std::string_view fileName,
                                           bool isEncrypt, const Engine::Error& error) {
    Engine::Debug::LogWarning(
        OutPutErrorLog(isEncrypt ? "Failed LoadEncrypt" : "Failed Load", typeName, error.message));
    InvokeFailedLoadEvent(typeName, fileName);
}

}  // namespace Zelvin::Storage
