#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/RowChoice.h"

namespace DTO {

// One motion of the small character figures in the rehearsal screens.
struct DTOSdRehearsalmotion {
    std::int32_t id = 0;
    std::string name{};
    std::string alias{};
    std::string searchKey{};

    // The motion the rehearsal screens look up by key: the first row with that key; all zero (no
    // animation) when none has it.
    static DTOSdRehearsalmotion FindByKey(const std::vector<DTOSdRehearsalmotion>& rows,
                                          std::string_view key) {
        return Detail::FirstRow(rows, [&](const DTOSdRehearsalmotion& row) { return row.searchKey == key; });
    }

    bool operator==(const DTOSdRehearsalmotion&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOSdRehearsalmotion> {
    using R = ::DTO::DTOSdRehearsalmotion;
    static constexpr std::string_view NAME = "DTO.DTOSdRehearsalmotion";
    static constexpr std::uint32_t SIZE = 196;
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("alias", 68, 64, &R::alias),
        TextField("searchKey", 132, 64, &R::searchKey),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOSdRehearsalmotion>(),
              "DTOSdRehearsalmotion: 196 bytes of fields back to back");
