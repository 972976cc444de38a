#pragma once

#include "app/storage/FolderSave.h"
#include "app/storage/LocalSaveCSharp.h"

namespace Zelvin::Storage {

// The JSON save functions on bare file names in the cache folder.
class TemporarySaveCSharp : public Detail::FolderSave<Detail::TemporaryFolder, LocalSaveCSharp> {};

}  // namespace Zelvin::Storage
