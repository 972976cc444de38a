#pragma once

#include "app/storage/FolderSave.h"
#include "app/storage/LocalSaveCSharp.h"

namespace Zelvin::Storage {

// The JSON save functions on bare file names in the data folder.
class PersistentSaveCSharp : public Detail::FolderSave<Detail::PersistentFolder, LocalSaveCSharp> {};

}  // namespace Zelvin::Storage
