#pragma once

#include "Base/Result.h"

namespace Zelvin::Storage {

class ISaveDataController {
public:
    virtual ~ISaveDataController() = default;
    // True when the record was read or no file exists; false (with a new record) otherwise.
    virtual bool Load() = 0;
    virtual Engine::Status Save() = 0;
    virtual Engine::Status Delete() = 0;
    virtual bool Exists() = 0;
};

}  // namespace Zelvin::Storage
