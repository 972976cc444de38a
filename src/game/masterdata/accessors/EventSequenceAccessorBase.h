#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "masterdata/accessors/AccessorBase.h"
#include "model/EnumList.h"

namespace Zelvin::MasterData {

// The accessor of tables kept per event and number. The quest type only chooses the folder of
// the first load: a table is kept by event and number alone, so a later request with another
// quest type answers the table of the first.
template <class CONTAINER, class KEY, class DTO>
class EventSequenceAccessorBase {
public:
    using ContainerType = CONTAINER;
    using KeyType = KEY;
    using RecordType = DTO;
    using QuestType = Game::EnumList::QuestType;

    virtual ~EventSequenceAccessorBase() = default;

    virtual std::shared_ptr<CONTAINER> CreateContainer(int eventId, int index, QuestType type) = 0;

    std::shared_ptr<CONTAINER> Container(int eventId, int i, QuestType type) {
        auto& tables = _container[eventId];
        if (auto it = tables.find(i); it != tables.end()) return it->second;
        std::shared_ptr<CONTAINER> created = CreateContainer(eventId, i, type);
        // CreateContainer may not touch this accessor, so `tables` is still the event's entry.
        if (created) tables.emplace(i, created);
        return created;
    }

    // Every record in file order; the empty list while the table cannot be loaded.
    const std::vector<DTO>& All(int eventId, int index, QuestType type) {
        return RecordsOf(Container(eventId, index, type));
    }

    // The record under `id`, or the all-zero record (id 0).
    const DTO& Find(int eventId, int index, KEY id, QuestType type) {
        return RecordOf(Container(eventId, index, type), id);
    }

    void Clear() { _container.clear(); }

protected:
    EventSequenceAccessorBase() = default;

private:
    std::unordered_map<int, std::unordered_map<int, std::shared_ptr<CONTAINER>>> _container;
};

}  // namespace Zelvin::MasterData
