#pragma once

#include <memory>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace Zelvin::MasterData {

// The list every accessor answers while its table cannot be loaded: callers walk it at once.
template <class DTO>
const std::vector<DTO>& EmptyRecordList() {
    static const std::vector<DTO> empty;
    return empty;
}

// The records of a loaded table in file order, or the empty list.
template <class CONTAINER>
const auto& RecordsOf(const std::shared_ptr<CONTAINER>& container) {
    using DTO = typename CONTAINER::RecordType;
    if (!container || !container->datas()) return EmptyRecordList<DTO>();
    return container->datas()->Values();
}

// The record under the key in a loaded table, or null.
template <class CONTAINER, class KEY>
const typename CONTAINER::RecordType* FindRecord(const std::shared_ptr<CONTAINER>& container, const KEY& id) {
    if (!container || !container->datas()) return nullptr;
    return container->datas()->Find(id);
}

// The record under the key in a loaded table, or the all-zero record.
template <class CONTAINER, class KEY>
const auto& RecordOf(const std::shared_ptr<CONTAINER>& container, const KEY& id) {
    const auto* found = FindRecord(container, id);
    return found ? *found : Zelvin::DTO::ZeroRecord<typename CONTAINER::RecordType>();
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
    const std::shared_ptr<CONTAINER>& Container() {
        if (!_container) _container = CreateContainer();
        return _container;
    }

    // Every record in file order; the empty list while the table cannot be loaded.
    const std::vector<DTO>& All() { return RecordsOf(Container()); }

    // The record under the key, or the all-zero record (id 0).
    const DTO& Find(KEY id) { return RecordOf(Container(), id); }

    // Copies the record under the key into `dto`; on a miss `dto` becomes the all-zero record.
    bool TryGetValue(KEY id, DTO& dto) {
        const DTO* found = FindRecord(Container(), id);
        dto = found ? *found : Zelvin::DTO::ZeroRecord<DTO>();
        return found != nullptr;
    }

    // Forgets the table; the table cache still holds it.
    void Clear() { _container.reset(); }

protected:
    AccessorBase() = default;

private:
    std::shared_ptr<CONTAINER> _container;
};

}  // namespace Zelvin::MasterData
