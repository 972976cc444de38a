#pragma once

#include "app/storage/LocalSaveCSharp.h"

namespace Zelvin::Storage {

// The same functions as LocalSaveCSharp under the name the plain controllers use.
class LocalSave : public LocalSaveCSharp {};

}  // namespace Zelvin::Storage
