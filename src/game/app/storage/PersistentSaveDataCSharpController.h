#pragma once

#include "app/storage/PersistentSaveCSharp.h"
#include "app/storage/SaveDataController.h"

namespace Zelvin::Storage {

// A record kept in the data folder.
template <class SaveData>
class PersistentSaveDataCSharpController
    : public Detail::FolderSaveDataController<SaveData, PersistentSaveCSharp> {
public:
    using Detail::FolderSaveDataController<SaveData, PersistentSaveCSharp>::FolderSaveDataController;
};

}  // namespace Zelvin::Storage
