#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/EnumList.h"
#include "masterdata/accessors/AccessorBase.h"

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
        return Loaded(eventId, i, type).container;
    }

    // Every record in file order; the empty list while the table cannot be loaded.
    const std::vector<DTO>& All(int eventId, int index, QuestType type) {
        return Loaded(eventId, index, type).Records();
    }

    // The record under `id`, or the all-zero record (id 0).
    const DTO& Find(int eventId, int index, KEY id, QuestType type) {
        return Loaded(eventId, index, type).Record(id);
    }

    void Clear() { _container.clear(); }

protected:
    EventSequenceAccessorBase() = default;

private:
    // The event gets its entry even when its table cannot be loaded.
    const LoadedTable<CONTAINER>& Loaded(int eventId, int i, QuestType type) {
        auto& tables = _container[eventId];
        if (auto it = tables.find(i); it != tables.end()) return it->second;
        LoadedTable<CONTAINER> created(CreateContainer(eventId, i, type));
        if (!created.container) return NoTable<CONTAINER>();
        // Map nodes keep their place, so `tables` is still the event's entry.
        return tables.emplace(i, std::move(created)).first->second;
    }

    std::unordered_map<int, std::unordered_map<int, LoadedTable<CONTAINER>>> _container;
};

}  // namespace Zelvin::MasterData
