#pragma once

#include <memory>

#include "masterdata/accessors/MasterTableCatalogue.h"

namespace DTO::Accessor {

// Declared only: a unit that reads a table includes that table's "masterdata/accessors/<class>.h".
#define CLIENT_MASTER_DECLARE(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) class ACCESSOR;
CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_DECLARE)
#undef CLIENT_MASTER_DECLARE

}  // namespace DTO::Accessor

namespace Zelvin::Game {

// One field of the registry: reads as its accessor (`MasterDataAccessor::card->Find(id)`). The
// first read of any field builds every accessor; no static initialiser does any work.
template <class T>
class MasterDataField {
public:
    constexpr MasterDataField() = default;
    MasterDataField(const MasterDataField&) = delete;
    MasterDataField& operator=(const MasterDataField&) = delete;

    T& Get() const;
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

private:
    friend class MasterDataAccessor;
    mutable std::unique_ptr<T> _accessor;
};

// The registry of every master table's accessor, in the catalogue's order. An accessor and the
// references it handed out live until Clear(). The fields are defined in the
// generated MasterAccessorPart<N>.cpp units.
class MasterDataAccessor {
public:
    MasterDataAccessor() = delete;

#define CLIENT_MASTER_FIELD(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    static MasterDataField<::DTO::Accessor::ACCESSOR> FIELD;
    CLIENT_MASTER_ACCESSORS(CLIENT_MASTER_FIELD)
#undef CLIENT_MASTER_FIELD

    // Replaces every accessor by a new one and empties the table cache, so that every table is read
    // from its file again at its next use. Earlier references to accessors and records dangle.
    static void Clear();

private:
    template <class T>
    friend class MasterDataField;

    // Creates every accessor in declaration order; reads no table.
    static void Build();
    // Creates the accessors of one part of the catalogue (MasterAccessorParts.h).
    template <int Part>
    static void CreatePart();
    static inline bool _built = false;
};

template <class T>
T& MasterDataField<T>::Get() const {
    if (!_accessor) MasterDataAccessor::Build();
    return *_accessor;
}

}  // namespace Zelvin::Game
