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

// The shared base of each kind of row.
#define CLIENT_MASTER_KIND_BASE_Plain ::Zelvin::MasterData::AccessorBase
#define CLIENT_MASTER_KIND_BASE_Numbered ::Zelvin::MasterData::SequenceAccessorBase
#define CLIENT_MASTER_KIND_BASE_PerEvent ::Zelvin::MasterData::EventSequenceAccessorBase

// The lookup code of a row's record and kind, instantiated once in the registry's
// MasterAccessorPart<N>.cpp (PREFIX is `extern template` in every other unit, `template` there):
// a unit that reads a table compiles only its calls.
#define CLIENT_MASTER_RECORD_TEMPLATES(PREFIX, RECORD) \
    PREFIX struct ::Zelvin::MasterData::LoadedTable<::DTO::TableOfRecord<::DTO::RECORD>>;
#define CLIENT_MASTER_KIND_TEMPLATES(PREFIX, KIND, RECORD) \
    PREFIX class CLIENT_MASTER_KIND_BASE_##KIND<           \
        ::DTO::TableOfRecord<::DTO::RECORD>, ::DTO::TableOfRecord<::DTO::RECORD>::KeyType, ::DTO::RECORD>;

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
    }                                                                                               \
    CLIENT_MASTER_RECORD_TEMPLATES(extern template, RECORD)                                         \
    CLIENT_MASTER_KIND_TEMPLATES(extern template, KIND, RECORD)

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
