#pragma once

#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/tables/BinaryContainer.h"
#include "masterdata/tables/IMasterDataContainer.h"

namespace Zelvin::MasterData {

// The base of every binary master table.
template <class KEY, class DATA>
class MasterDataContainer : public Zelvin::DTO::BinaryContainer<KEY, DATA>, public IMasterDataContainer {
public:
    void Initialize(const Zelvin::DTO::Bytes& data) override {
        Zelvin::DTO::BinaryContainer<KEY, DATA>::Initialize(data);
    }
    void Initialize(const Zelvin::DTO::Bytes& data, std::string_view tableKey) override {
        Zelvin::DTO::BinaryContainer<KEY, DATA>::Initialize(data, tableKey);
    }

protected:
    MasterDataContainer() = default;
};

}  // namespace Zelvin::MasterData
