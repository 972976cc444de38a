#pragma once

#include "masterdata/accessors/MasterAccessorRows.h"

namespace DTO::Accessor {

// The contents of the challenges.
class ChallengeContentMasterAccessor final : public CatalogueRow<ChallengeContentMasterAccessor>::Base {
public:
    // The first content with that id in file order, or the all-zero record; the same as Find.
    const DTOChallengeContent& FindById(int id);
};

}  // namespace DTO::Accessor
