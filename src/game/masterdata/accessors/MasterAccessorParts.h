#pragma once

// What each generated MasterAccessorPart<N>.cpp defines for its rows of the catalogue: the accessors'
// destructors (their key functions), the registry's fields and the part's creation step. Splitting
// keeps every unit to a share of the tables' loading code.

#include <memory>

#include "masterdata/accessors/MasterAccessorPartList.h"
#include "masterdata/accessors/MasterDataAccessor.h"

#define CLIENT_MASTER_PART_DESTRUCTOR(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    ::DTO::Accessor::ACCESSOR::~ACCESSOR() = default;
#define CLIENT_MASTER_PART_FIELD(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    MasterDataField<::DTO::Accessor::ACCESSOR> MasterDataAccessor::FIELD;
#define CLIENT_MASTER_PART_CREATE(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    FIELD._accessor = std::make_unique<::DTO::Accessor::ACCESSOR>();

#define CLIENT_MASTER_PART_DEFINE(PART, ROWS)     \
    ROWS(CLIENT_MASTER_PART_DESTRUCTOR)           \
    namespace Zelvin::Game {                      \
    ROWS(CLIENT_MASTER_PART_FIELD)                \
    template <>                                   \
    void MasterDataAccessor::CreatePart<PART>() { \
        ROWS(CLIENT_MASTER_PART_CREATE)           \
    }                                             \
    }

namespace Zelvin::Game {

#define CLIENT_MASTER_PART_DECLARE(PART) \
    template <>                          \
    void MasterDataAccessor::CreatePart<PART>();
CLIENT_MASTER_PARTS(CLIENT_MASTER_PART_DECLARE)
#undef CLIENT_MASTER_PART_DECLARE

}  // namespace Zelvin::Game
