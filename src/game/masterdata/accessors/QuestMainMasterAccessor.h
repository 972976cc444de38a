#pragma once

#include "masterdata/accessors/QuestMainMasterAccessorRow.h"

namespace DTO::Accessor {

// The main quest stages.
class QuestMainMasterAccessor final : public CatalogueRow<QuestMainMasterAccessor>::Base {
public:
    // Defined with the registry, so only that unit instantiates the table's code.
    ~QuestMainMasterAccessor() override;

    // The first stage with that id in file order, or the all-zero record; the same as Find.
    const DTOQuestMain& FindById(int id);
};

}  // namespace DTO::Accessor
