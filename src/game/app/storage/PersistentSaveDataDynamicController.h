#pragma once

#include "app/storage/PersistentSave.h"
#include "app/storage/SaveDataDynamicController.h"

namespace Zelvin::Storage {

// Per-type stores in the data folder.
class PersistentSaveDataDynamicController : public Detail::FolderSaveDataDynamicController<PersistentSave> {};

}  // namespace Zelvin::Storage
