#pragma once

#include "app/storage/SaveDataController.h"
#include "app/storage/TemporarySave.h"

namespace Zelvin::Storage {

// A record kept in the cache folder.
template <class SaveData>
class TemporarySaveDataController : public Detail::FolderSaveDataController<SaveData, TemporarySave> {
public:
    using Detail::FolderSaveDataController<SaveData, TemporarySave>::FolderSaveDataController;
};

}  // namespace Zelvin::Storage
