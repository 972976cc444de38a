#pragma once

#include "app/storage/SaveDataController.h"
#include "app/storage/TemporarySaveCSharp.h"

namespace Zelvin::Storage {

// A record kept in the cache folder.
template <class SaveData>
class TemporarySaveDataCSharpController
    : public Detail::FolderSaveDataController<SaveData, TemporarySaveCSharp> {
public:
    using Detail::FolderSaveDataController<SaveData, TemporarySaveCSharp>::FolderSaveDataController;
};

}  // namespace Zelvin::Storage
