#include "masterdata/accessors/MasterDataAccessor.h"

#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/MasterAccessorParts.h"

namespace Zelvin::Game {

void MasterDataAccessor::Build() {
    if (_built) return;
    _built = true;
    Clear();
}

void MasterDataAccessor::Clear() {
    _built = true;
    // The parts hold consecutive rows, so this keeps the catalogue's order.
#define CLIENT_MASTER_PART_CALL(PART) CreatePart<PART>();
    CLIENT_MASTER_PARTS(CLIENT_MASTER_PART_CALL)
#undef CLIENT_MASTER_PART_CALL
    DTOCache::Instance().Clear();
}

}  // namespace Zelvin::Game
