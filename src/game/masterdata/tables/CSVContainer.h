#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "masterdata/parsers/CSVParser.h"
#include "masterdata/tables/DTOContainer.h"

namespace Zelvin::DTO {

// A keyed table filled from the whole text of a comma-separated table.
template <class KEY, class DATA>
class CSVContainer : public DTOContainer<KEY, DATA, std::string, CSVParser<DATA>> {
    using Base = DTOContainer<KEY, DATA, std::string, CSVParser<DATA>>;

public:
    void Initialize(const std::string& text) override { Initialize(text, {}); }
    void Initialize(const std::string& text, std::string_view tableName) {
        if constexpr (std::is_same_v<KEY, std::string>) {
            _keyColumnInInput = Detail::HeaderHasColumn(text, this->GetKeyColumnName());
        }
        Base::Initialize(text, tableName);
    }

protected:
    CSVContainer() = default;

    // A text key whose column the header does not name was never read: the row has no key at all,
    // which the index refuses rather than filing every row under the empty text.
    KEY FetchKey(const DATA& data) const override {
        if constexpr (std::is_same_v<KEY, std::string>) {
            if (!_keyColumnInInput) {
                Detail::ThrowAbsentKey(RecordLayout<DATA>::NAME, this->GetKeyColumnName());
            }
        }
        return Base::FetchKey(data);
    }

private:
    bool _keyColumnInInput = true;
};

}  // namespace Zelvin::DTO
