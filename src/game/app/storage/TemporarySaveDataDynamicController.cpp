/*
 * Binds the storage steps of the per-type stores to the cache folder by passing each one to
 * TemporarySave. Saving and loading pick the encrypted or the plain JSON call from isEncrypt.
 */
#include "app/storage/TemporarySaveDataDynamicController.h"

#include "app/storage/TemporarySave.h"

namespace Zelvin::Storage {

Engine::Status TemporarySaveDataDynamicController::ExecuteSave(std::string_view fileName,
                                                               const Engine::Json& data, bool isEncrypt,
                                                               std::string_view password) {
    // The password counts only when isEncrypt is true; a plain save ignores it.
    return isEncrypt ? TemporarySave::SaveJsonEncrypt(fileName, data, password)
                     : TemporarySave::SaveJson(fileName, data);
}

Engine::Result<std::optional<Engine::Json>> TemporarySaveDataDynamicController::ExecuteLoad(
    std::string_view fileName, bool isEncrypt, std::string_view password) {
    // The caller's flag alone picks the reader, so pass the same flag and password as for the
    // save.
    return isEncrypt ? TemporarySave::LoadJsonEncrypt(fileName, password) : TemporarySave::LoadJson(fileName);
}

Engine::Status TemporarySaveDataDynamicController::ExecuteDelete(std::string_view fileName) {
    return TemporarySave::Delete(fileName);
}

bool TemporarySaveDataDynamicController::ExistsSave(std::string_view fileName) {
    return TemporarySave::Exists(fileName);
}

}  // namespace Zelvin::Storage
