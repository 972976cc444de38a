/*
 * Holds one character's row as plain data and maps its ten columns to an 860-byte binary record.
 * RecordLayout ties each column's name and offset to a member, and the static_assert stops the
 * build when the columns no longer sit back to back.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One character (one of the Gallan).
struct DTOChara {
    std::int32_t id = 0;
    std::string name{};
    std::string nickName{};
    std::int32_t teamId = 0;
    std::string kana{};
    std::string roma{};
    std::string birthday{};
    std::string blood{};
    // Serves as the cap in DTOCharaLevel::LevelFor, where the default 0 means no cap.
    std::int32_t levelUpperLimit = 0;
    std::string description{};

    bool operator==(const DTOChara&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOChara> {
    using R = ::DTO::DTOChara;
    static constexpr std::string_view NAME = "DTO.DTOChara";
    static constexpr std::uint32_t SIZE = 860;
    // Each offset is the previous offset plus the previous width: name starts at 4 and takes 64,
    // so nickName starts at 68. The last column ends at 348 + 512 = 860, which must equal SIZE.
    static constexpr std::array<FieldInfo<R>, 10> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("nickName", 68, 64, &R::nickName),
        Int32Field("teamId", 132, &R::teamId),
        TextField("kana", 136, 64, &R::kana),
        TextField("roma", 200, 64, &R::roma),
        TextField("birthday", 264, 64, &R::birthday),
        TextField("blood", 328, 16, &R::blood),
        Int32Field("levelUpperLimit", 344, &R::levelUpperLimit),
        TextField("description", 348, 512, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOChara>(), "DTOChara: 860 bytes of fields back to back");
