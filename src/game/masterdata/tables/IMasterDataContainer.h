#pragma once

#include <string_view>

#include "masterdata/parsers/BinaryUtil.h"

namespace Zelvin::MasterData {

// What the master data loaders call on a new table with the bytes of its file.
class IMasterDataContainer {
public:
    virtual ~IMasterDataContainer() = default;

    virtual void Initialize(const Zelvin::DTO::Bytes& data) = 0;
    // The same, naming the table (its key) in the warnings of the read.
    virtual void Initialize(const Zelvin::DTO::Bytes& data, std::string_view tableKey) = 0;
};

}  // namespace Zelvin::MasterData
