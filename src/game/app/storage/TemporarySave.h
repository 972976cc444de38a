#pragma once

#include "app/storage/FolderSave.h"
#include "app/storage/LocalSave.h"

namespace Zelvin::Storage {

// The JSON save functions on bare file names in the cache folder.
class TemporarySave : public Detail::FolderSave<Detail::TemporaryFolder, LocalSave> {};

}  // namespace Zelvin::Storage
