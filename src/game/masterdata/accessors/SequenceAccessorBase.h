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
    std::shared_ptr<CONTAINER> Container(int i) { return Loaded(i).container; }

    // Every record of table `index` in file order; the empty list while it cannot be loaded.
    const std::vector<DTO>& All(int index) { return Loaded(index).Records(); }

    // The record under `id` in table `index`, or the all-zero record (id 0).
    const DTO& Find(int index, KEY id) { return Loaded(index).Record(id); }

    // Forgets every table; the table cache still holds them.
    void Clear() { _container.clear(); }

protected:
    SequenceAccessorBase() = default;

private:
    // The table of number `i`, or an empty one that is not kept.
    const LoadedTable<CONTAINER>& Loaded(int i) {
        if (auto it = _container.find(i); it != _container.end()) return it->second;
        LoadedTable<CONTAINER> created(CreateContainer(i));
        if (!created.container) return NoTable<CONTAINER>();
        return _container.emplace(i, std::move(created)).first->second;
    }

    std::unordered_map<int, LoadedTable<CONTAINER>> _container;
};

}  // namespace Zelvin::MasterData
