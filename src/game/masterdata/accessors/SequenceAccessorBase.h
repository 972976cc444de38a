#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "masterdata/accessors/AccessorBase.h"

namespace Zelvin::MasterData {

// The accessor of a family of numbered tables, one file per number, each loaded at the first use
// of its number. References from All and Find stay valid until MasterDataAccessor::Clear().
template <class CONTAINER, class KEY, class DTO>
class SequenceAccessorBase {
public:
    using ContainerType = CONTAINER;
    using KeyType = KEY;
    using RecordType = DTO;

    virtual ~SequenceAccessorBase() = default;

    // Loads table `index` through the manager; none when it cannot be loaded now.
    virtual std::shared_ptr<CONTAINER> CreateContainer(int index) = 0;

    // Table `i`; a number whose table could not be loaded is asked for again next time.
    std::shared_ptr<CONTAINER> Container(int i) {
        if (auto it = _container.find(i); it != _container.end()) return it->second;
        std::shared_ptr<CONTAINER> created = CreateContainer(i);
        if (created) _container.emplace(i, created);
        return created;
    }

    // Every record of table `index` in file order; the empty list while it cannot be loaded.
    const std::vector<DTO>& All(int index) { return RecordsOf(Container(index)); }

    // The record under `id` in table `index`, or the all-zero record (id 0).
    const DTO& Find(int index, KEY id) { return RecordOf(Container(index), id); }

    // Forgets every table; the table cache still holds them.
    void Clear() { _container.clear(); }

protected:
    SequenceAccessorBase() = default;

private:
    std::unordered_map<int, std::shared_ptr<CONTAINER>> _container;
};

}  // namespace Zelvin::MasterData
