#pragma once

#include <utility>
#include <vector>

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

    using Base = Zelvin::DTO::BinaryContainer<KEY, DATA>;

    // Master tables key their rows by a column; FetchKey is sealed here so that indexing can read
    // the key of each of a table's rows without a call through the table's virtual slot.
    KEY FetchKey(const DATA& data) const final { return Base::FetchKey(data); }
    void CreateDictionary(std::vector<DATA> datas) override {
        this->IndexRecords(std::move(datas),
                           [this](const DATA& record) { return MasterDataContainer::FetchKey(record); });
    }
};

}  // namespace Zelvin::MasterData
