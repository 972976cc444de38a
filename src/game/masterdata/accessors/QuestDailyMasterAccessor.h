#pragma once

#include "masterdata/accessors/QuestDailyMasterAccessorRow.h"

namespace DTO::Accessor {

// The daily quest stages, in the main quest record.
class QuestDailyMasterAccessor final : public CatalogueRow<QuestDailyMasterAccessor>::Base {
public:
    // Defined with the registry, so only that unit instantiates the table's code.
    ~QuestDailyMasterAccessor() override;

    // The first stage with that id in file order, or the all-zero record; the same as Find.
    const DTOQuestMain& FindById(int id);
};

}  // namespace DTO::Accessor
