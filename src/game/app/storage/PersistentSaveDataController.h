#pragma once

#include "app/storage/PersistentSave.h"
#include "app/storage/SaveDataController.h"

namespace Zelvin::Storage {

// A record kept in the data folder.
template <class SaveData>
class PersistentSaveDataController : public Detail::FolderSaveDataController<SaveData, PersistentSave> {
public:
    using Detail::FolderSaveDataController<SaveData, PersistentSave>::FolderSaveDataController;
};

}  // namespace Zelvin::Storage
