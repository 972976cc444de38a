#pragma once

#include <string_view>

#include "masterdata/accessors/MasterTableCatalogue.h"
#include "masterdata/accessors/TableAccessors.h"
#include "masterdata/tables/DTOTable.h"

namespace DTO::Accessor {

// The base of each catalogue row's accessor class, by the row's kind, record and names.
template <class ACCESSOR>
struct CatalogueRow;

}  // namespace DTO::Accessor

// One catalogue row's base class, written by the build into "masterdata/accessors/<ACCESSOR>Row.h".
#define CLIENT_MASTER_ROW(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN)                         \
    namespace DTO::Accessor {                                                                       \
    static_assert(std::string_view(#ACCESSOR) == #NAME "MasterAccessor",                            \
                  "an accessor class is <Name>MasterAccessor");                                     \
    class ACCESSOR;                                                                                 \
    template <>                                                                                     \
    struct CatalogueRow<ACCESSOR> {                                                                 \
        using Base = ::Zelvin::MasterData::KIND##TableAccessor<::DTO::TableOfRecord<::DTO::RECORD>, \
                                                               ::DTO::RECORD, #NAME, FOLDER>;       \
    };                                                                                              \
    }

// The class of a GEN row: the base alone. Its destructor is defined with the registry
// (MasterDataAccessor.cpp): the vtable, and with it the table's loading code, is then instantiated in
// that unit only, not in every includer.
#define CLIENT_MASTER_CLASS(ACCESSOR)                            \
    namespace DTO::Accessor {                                    \
    class ACCESSOR final : public CatalogueRow<ACCESSOR>::Base { \
    public:                                                      \
        ~ACCESSOR() override;                                    \
    };                                                           \
    }
