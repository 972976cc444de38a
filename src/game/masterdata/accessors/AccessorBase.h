#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace Zelvin::MasterData {

// The list every accessor answers while its table cannot be loaded: callers walk it at once.
template <class DTO>
const std::vector<DTO>& EmptyRecordList() {
    static const std::vector<DTO> empty;
    return empty;
}

// A loaded table with its index taken once at load: lookups then skip the table's own calls, and
// the index stays readable for as long as the accessor holds it.
template <class CONTAINER>
struct LoadedTable {
    using Index = std::remove_cvref_t<decltype(std::declval<const CONTAINER&>().datas())>;
    using DTO = typename CONTAINER::RecordType;

    std::shared_ptr<CONTAINER> container;
    Index index{};

    LoadedTable() = default;
    explicit LoadedTable(std::shared_ptr<CONTAINER> table) : container(std::move(table)) {
        if (container) index = container->datas();
    }

    // The records in file order, or the empty list.
    const std::vector<DTO>& Records() const { return index ? index->Values() : EmptyRecordList<DTO>(); }

    // The record under the key, or null.
    template <class KEY>
    const DTO* Lookup(const KEY& id) const {
        return index ? index->Find(id) : nullptr;
    }

    // The record under the key, or the all-zero record.
    template <class KEY>
    const DTO& Record(const KEY& id) const {
        const DTO* found = Lookup(id);
        return found ? *found : Zelvin::DTO::ZeroRecord<DTO>();
    }
};

// What an accessor answers from while a table cannot be loaded.
template <class CONTAINER>
const LoadedTable<CONTAINER>& NoTable() {
    static const LoadedTable<CONTAINER> none;
    return none;
}

// The accessor of one plain master table, loaded at its first use. References from All and Find
// stay valid until MasterDataAccessor::Clear().
template <class CONTAINER, class KEY, class DTO>
class AccessorBase {
public:
    using ContainerType = CONTAINER;
    using KeyType = KEY;
    using RecordType = DTO;

    virtual ~AccessorBase() = default;

    // Loads the table through the manager; none when it cannot be loaded now.
    virtual std::shared_ptr<CONTAINER> CreateContainer() = 0;

    // The table, asking CreateContainer until it first gives one.
    const std::shared_ptr<CONTAINER>& Container() { return Loaded().container; }

    // Every record in file order; the empty list while the table cannot be loaded.
    const std::vector<DTO>& All() { return Loaded().Records(); }

    // The record under the key, or the all-zero record (id 0).
    const DTO& Find(KEY id) { return Loaded().Record(id); }

    // Copies the record under the key into `dto`; on a miss `dto` becomes the all-zero record.
    bool TryGetValue(KEY id, DTO& dto) {
        const DTO* found = Loaded().Lookup(id);
        dto = found ? *found : Zelvin::DTO::ZeroRecord<DTO>();
        return found != nullptr;
    }

    // Forgets the table; the table cache still holds it.
    void Clear() { _container = {}; }

protected:
    AccessorBase() = default;

private:
    const LoadedTable<CONTAINER>& Loaded() {
        if (!_container.container) _container = LoadedTable<CONTAINER>(CreateContainer());
        return _container;
    }

    LoadedTable<CONTAINER> _container;
};

}  // namespace Zelvin::MasterData
