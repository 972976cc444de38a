#pragma once

#include "app/storage/FolderSave.h"
#include "app/storage/LocalSave.h"

namespace Zelvin::Storage {

// The JSON save functions on bare file names in the data folder.
class PersistentSave : public Detail::FolderSave<Detail::PersistentFolder, LocalSave> {};

}  // namespace Zelvin::Storage
