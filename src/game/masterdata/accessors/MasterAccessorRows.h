#pragma once

#include "masterdata/accessors/MasterTableCatalogue.h"
#include "masterdata/accessors/TableAccessors.h"
#include "masterdata/tables/DTOContainers.h"

namespace DTO::Accessor {

// The base of each catalogue row's accessor class, by the row's kind, record and names.
template <class ACCESSOR>
struct CatalogueRow;

#define CLIENT_MASTER_ROW(KIND, NAME, FIELD, RECORD, FOLDER, OWN)                                       \
    class NAME##MasterAccessor;                                                                         \
    template <>                                                                                         \
    struct CatalogueRow<NAME##MasterAccessor> {                                                         \
        using Base = ::Zelvin::MasterData::KIND##TableAccessor<::DTO::RECORD##Container, ::DTO::RECORD, \
                                                               #NAME, FOLDER>;                          \
    };
CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_ROW)
#undef CLIENT_MASTER_ROW

// Rows marked OWN have their own header; every other row's class is the base alone. Each class's
// destructor is defined with the registry (MasterDataAccessor.cpp): the vtable, and with it the
// table's loading code, is then instantiated in that unit only, not in every includer.
#define CLIENT_MASTER_CLASS_GEN(NAME)                                                    \
    class NAME##MasterAccessor final : public CatalogueRow<NAME##MasterAccessor>::Base { \
    public:                                                                              \
        ~NAME##MasterAccessor() override;                                                \
    };
#define CLIENT_MASTER_CLASS_OWN(NAME)
#define CLIENT_MASTER_CLASS(KIND, NAME, FIELD, RECORD, FOLDER, OWN) CLIENT_MASTER_CLASS_##OWN(NAME)
CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_CLASS)
#undef CLIENT_MASTER_CLASS
#undef CLIENT_MASTER_CLASS_OWN
#undef CLIENT_MASTER_CLASS_GEN

}  // namespace DTO::Accessor
