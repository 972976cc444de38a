/*
 * Routes the storage steps of the per-type stores to PersistentSave, so the records end up as JSON
 * files in the data folder. The isEncrypt flag picks the plain or the encrypting function, and the
 * password is dropped when the flag is false. Results pass back unchanged; logging and failure
 * events belong to the base class that calls these steps.
 */
#include "app/storage/PersistentSaveDataDynamicController.h"

#include "app/storage/PersistentSave.h"

namespace Zelvin::Storage {

Engine::Status PersistentSaveDataDynamicController::ExecuteSave(std::string_view fileName,
                                                                const Engine::Json& data, bool isEncrypt,
                                                                std::string_view password) {
    return isEncrypt ? PersistentSave::SaveJsonEncrypt(fileName, data, password)
                     : PersistentSave::SaveJson(fileName, data);
}

Engine::Result<std::optional<Engine::Json>> PersistentSaveDataDynamicController::ExecuteLoad(
    std::string_view fileName, bool isEncrypt, std::string_view password) {
    return isEncrypt ? PersistentSave::LoadJsonEncrypt(fileName, password)
                     : PersistentSave::LoadJson(fileName);
}

Engine::Status PersistentSaveDataDynamicController::ExecuteDelete(std::string_view fileName) {
    return PersistentSave::Delete(fileName);
}

bool PersistentSaveDataDynamicController::ExistsSave(std::string_view fileName) {
    return PersistentSave::Exists(fileName);
}

}  // namespace Zelvin::Storage
