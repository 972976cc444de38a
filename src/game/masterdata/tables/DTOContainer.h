#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/tables/IDTOContainer.h"
#include "masterdata/tables/IDTOContainerAccessor.h"
#include "masterdata/tables/OrderedDictionary.h"

namespace Zelvin::DTO {

namespace Detail {

inline constexpr std::string_view DUPLICATE_KEY_MESSAGE = "key already exists in the dictionary. : ";

[[noreturn]] void ThrowDuplicateKey(const std::string& keyText);
[[noreturn]] void ThrowNotInitialized(std::string_view recordName);
[[noreturn]] void ThrowNoKeyField(std::string_view recordName, std::string_view column);
[[noreturn]] void ThrowKeyTypeMismatch(std::string_view recordName, std::string_view column);
[[noreturn]] void ThrowAbsentKey(std::string_view recordName, std::string_view column);

template <class KEY, class DATA>
KEY DATA::*KeyMemberOf(const FieldInfo<DATA>& field) {
    if constexpr (std::is_same_v<KEY, std::int32_t>) {
        return field.type == FieldType::Int32 ? field.member.int32 : nullptr;
    } else if constexpr (std::is_same_v<KEY, std::uint32_t>) {
        return field.type == FieldType::UInt32 ? field.member.uint32 : nullptr;
    } else if constexpr (std::is_same_v<KEY, std::int64_t>) {
        return field.type == FieldType::Int64 ? field.member.int64 : nullptr;
    } else {
        static_assert(std::is_same_v<KEY, std::string>, "a table key is an integer column or a text column");
        return field.type == FieldType::Text ? field.member.text : nullptr;
    }
}

// The key column by name. The column's type must be the key type itself: an unsigned column under
// a signed key does not convert (std::bad_cast).
template <class KEY, class DATA>
KEY DATA::*FindKeyMember(std::string_view column) {
    for (const auto& field : RecordLayout<DATA>::FIELDS) {
        if (field.name == column) {
            KEY DATA::*member = KeyMemberOf<KEY, DATA>(field);
            if (!member) {
                ThrowKeyTypeMismatch(RecordLayout<DATA>::NAME, column);
            }
            return member;
        }
    }
    ThrowNoKeyField(RecordLayout<DATA>::NAME, column);
}

}  // namespace Detail

// One master table in memory: parses its whole input once, indexes the records by their key column
// and answers lookups by key and the list of records in input order. Read-only once initialised.
template <class KEY, class DATA, class INTYPE, class PARSER>
class DTOContainer : public IDTOContainer, public IDTOContainerAccessor<KEY, DATA> {
public:
    using KeyType = KEY;
    using RecordType = DATA;
    using Dictionary = OrderedDictionary<KEY, DATA>;

    // A copy of the record; throws std::out_of_range for a key the table does not hold,
    // std::logic_error before Initialize.
    DATA Item(const KEY& key) const final;
    // Null before Initialize. A later Initialize installs a new index; a caller holding this one
    // keeps reading the old rows.
    std::shared_ptr<const Dictionary> datas() const final { return _dictionary; }
    std::vector<DATA> dataList() const final;

    // Parses the input with a new PARSER and indexes the records. Every failure reaches the caller:
    // a parser failure leaves the table as it was, a repeated key leaves the records before it.
    virtual void Initialize(const INTYPE& inData) { Initialize(inData, {}); }
    // The same; `tableName` (the table key or file name) names the table in the parser's warnings.
    void Initialize(const INTYPE& inData, std::string_view tableName);

    std::shared_ptr<const Dictionary> dictionary() const { return datas(); }
    std::vector<DATA> data() const { return dataList(); }
    bool ContainsKey(const KEY& key) const;

protected:
    DTOContainer() = default;

    // The value of the field that GetKeyColumnName names.
    virtual KEY FetchKey(const DATA& data) const;
    virtual std::string GetKeyColumnName() const { return "id"; }
    // Installs a new index at once, then adds the records in list order; a repeated key throws
    // std::runtime_error "key already exists in the dictionary. : " + key.
    virtual void CreateDictionary(std::vector<DATA> datas);

    // Replaces the index by a new empty one and returns it, for tables with their own CreateDictionary.
    Dictionary& ReplaceDictionary();
    // CreateDictionary's steps with the key of each record taken by keyOf.
    template <class KeyOf>
    void IndexRecords(std::vector<DATA> datas, KeyOf keyOf);

private:
    const Dictionary& Initialized() const;

    std::shared_ptr<Dictionary> _dictionary;
    mutable KEY DATA::*_keyMember = nullptr;
};

template <class KEY, class DATA, class INTYPE, class PARSER>
DATA DTOContainer<KEY, DATA, INTYPE, PARSER>::Item(const KEY& key) const {
    return Initialized().At(key);
}

template <class KEY, class DATA, class INTYPE, class PARSER>
std::vector<DATA> DTOContainer<KEY, DATA, INTYPE, PARSER>::dataList() const {
    return Initialized().Values();
}

template <class KEY, class DATA, class INTYPE, class PARSER>
void DTOContainer<KEY, DATA, INTYPE, PARSER>::Initialize(const INTYPE& inData, std::string_view tableName) {
    PARSER parser;
    if constexpr (requires { parser.SetTableName(tableName); }) {
        parser.SetTableName(tableName);
    }
    std::vector<DATA> records = parser.Parse(inData);
    CreateDictionary(std::move(records));
}

template <class KEY, class DATA, class INTYPE, class PARSER>
bool DTOContainer<KEY, DATA, INTYPE, PARSER>::ContainsKey(const KEY& key) const {
    return Initialized().ContainsKey(key);
}

template <class KEY, class DATA, class INTYPE, class PARSER>
KEY DTOContainer<KEY, DATA, INTYPE, PARSER>::FetchKey(const DATA& data) const {
    if (!_keyMember) {
        _keyMember = Detail::FindKeyMember<KEY, DATA>(GetKeyColumnName());
    }
    return data.*_keyMember;
}

template <class KEY, class DATA, class INTYPE, class PARSER>
void DTOContainer<KEY, DATA, INTYPE, PARSER>::CreateDictionary(std::vector<DATA> datas) {
    IndexRecords(std::move(datas), [this](const DATA& record) { return FetchKey(record); });
}

template <class KEY, class DATA, class INTYPE, class PARSER>
template <class KeyOf>
void DTOContainer<KEY, DATA, INTYPE, PARSER>::IndexRecords(std::vector<DATA> datas, KeyOf keyOf) {
    Dictionary& dictionary = ReplaceDictionary();
    const std::optional<KEY> repeated = dictionary.AddAll(std::move(datas), keyOf);
    if (repeated) {
        Detail::ThrowDuplicateKey(Detail::KeyToText(*repeated));
    }
}

template <class KEY, class DATA, class INTYPE, class PARSER>
auto DTOContainer<KEY, DATA, INTYPE, PARSER>::ReplaceDictionary() -> Dictionary& {
    _dictionary = std::make_shared<Dictionary>();
    return *_dictionary;
}

template <class KEY, class DATA, class INTYPE, class PARSER>
auto DTOContainer<KEY, DATA, INTYPE, PARSER>::Initialized() const -> const Dictionary& {
    if (!_dictionary) {
        Detail::ThrowNotInitialized(RecordLayout<DATA>::NAME);
    }
    return *_dictionary;
}

}  // namespace Zelvin::DTO
