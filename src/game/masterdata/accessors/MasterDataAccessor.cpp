#include "masterdata/accessors/MasterDataAccessor.h"

#include "masterdata/accessors/DTOCache.h"

#define CLIENT_MASTER_DESTRUCTOR(KIND, NAME, FIELD, RECORD, FOLDER, OWN) \
    ::DTO::Accessor::NAME##MasterAccessor::~NAME##MasterAccessor() = default;
CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_DESTRUCTOR)
#undef CLIENT_MASTER_DESTRUCTOR

namespace Zelvin::Game {

void MasterDataAccessor::Build() {
    if (_built) return;
    _built = true;
    Clear();
}

void MasterDataAccessor::Clear() {
    _built = true;
#define CLIENT_MASTER_CREATE(KIND, NAME, FIELD, RECORD, FOLDER, OWN) \
    FIELD._accessor = std::make_unique<::DTO::Accessor::NAME##MasterAccessor>();
    CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_CREATE)
#undef CLIENT_MASTER_CREATE
    DTOCache::Instance().Clear();
}

}  // namespace Zelvin::Game
