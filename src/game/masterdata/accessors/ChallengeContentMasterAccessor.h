#pragma once

#include "masterdata/accessors/ChallengeContentMasterAccessorRow.h"

namespace DTO::Accessor {

// The contents of the challenges.
class ChallengeContentMasterAccessor final : public CatalogueRow<ChallengeContentMasterAccessor>::Base {
public:
    // Defined with the registry, so only that unit instantiates the table's code.
    ~ChallengeContentMasterAccessor() override;

    // The first content with that id in file order, or the all-zero record; the same as Find.
    const DTOChallengeContent& FindById(int id);
};

}  // namespace DTO::Accessor
