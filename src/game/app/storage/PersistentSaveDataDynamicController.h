#pragma once

#include "app/storage/SaveDataDynamicController.h"

namespace Zelvin::Storage {

// Per-type stores in the data folder.
class PersistentSaveDataDynamicController : public SaveDataDynamicController {
protected:
    Engine::Status ExecuteSave(std::string_view fileName, const Engine::Json& data, bool isEncrypt,
                               std::string_view password) override;
    Engine::Result<std::optional<Engine::Json>> ExecuteLoad(std::string_view fileName, bool isEncrypt,
                                                            std::string_view password) override;
    Engine::Status ExecuteDelete(std::string_view fileName) override;
    bool ExistsSave(std::string_view fileName) override;
};

}  // namespace Zelvin::Storage
