#include "masterdata/accessors/MasterDataAccessor.h"

#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/MasterAccessorRows.h"

#define CLIENT_MASTER_DESTRUCTOR(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    ::DTO::Accessor::ACCESSOR::~ACCESSOR() = default;
CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_DESTRUCTOR)
#undef CLIENT_MASTER_DESTRUCTOR

namespace Zelvin::Game {

#define CLIENT_MASTER_DEFINE(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    MasterDataField<::DTO::Accessor::ACCESSOR> MasterDataAccessor::FIELD;
CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_DEFINE)
#undef CLIENT_MASTER_DEFINE

void MasterDataAccessor::Build() {
    if (_built) return;
    _built = true;
    Clear();
}

void MasterDataAccessor::Clear() {
    _built = true;
#define CLIENT_MASTER_CREATE(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    FIELD._accessor = std::make_unique<::DTO::Accessor::ACCESSOR>();
    CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_CREATE)
#undef CLIENT_MASTER_CREATE
    DTOCache::Instance().Clear();
}

}  // namespace Zelvin::Game
