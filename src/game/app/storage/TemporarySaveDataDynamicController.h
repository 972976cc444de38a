#pragma once

#include "app/storage/SaveDataDynamicController.h"
#include "app/storage/TemporarySave.h"

namespace Zelvin::Storage {

// Per-type stores in the cache folder.
class TemporarySaveDataDynamicController : public Detail::FolderSaveDataDynamicController<TemporarySave> {};

}  // namespace Zelvin::Storage
