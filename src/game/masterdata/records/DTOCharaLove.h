/*
 * Holds one step of a character's love story and maps its fourteen columns to a 692-byte record.
 * The struct has no lookups of its own; it carries the values, and the layout says where each one
 * lies in the record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One love-story step of a character.
struct DTOCharaLove {
    std::int32_t id = 0;
    std::int32_t chapter = 0;
    std::int32_t no = 0;
    std::int32_t level = 0;
    std::int32_t storyId = 0;
    std::string title{};
    std::int32_t assetId = 0;
    std::int32_t referenceId = 0;
    std::int32_t assetNumber = 0;
    std::int32_t imageId = 0;
    std::string expression{};
    std::string serif{};
    // Kept as text of up to 32 bytes, so code that compares it with a clock must parse it first.
    std::string startAt{};
    std::string background{};

    bool operator==(const DTOCharaLove&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCharaLove> {
    using R = ::DTO::DTOCharaLove;
    static constexpr std::string_view NAME = "DTO.DTOCharaLove";
    static constexpr std::uint32_t SIZE = 692;
    // Numbers take 4 bytes and texts their stated width, so a change in the middle moves each
    // later column: title ends at 20 + 64 = 84, where assetId starts, and background ends at 660 +
    // 32 = 692.
    static constexpr std::array<FieldInfo<R>, 14> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("chapter", 4, &R::chapter),
        Int32Field("no", 8, &R::no),
        Int32Field("level", 12, &R::level),
        Int32Field("storyId", 16, &R::storyId),
        TextField("title", 20, 64, &R::title),
        Int32Field("assetId", 84, &R::assetId),
        Int32Field("referenceId", 88, &R::referenceId),
        Int32Field("assetNumber", 92, &R::assetNumber),
        Int32Field("imageId", 96, &R::imageId),
        TextField("expression", 100, 16, &R::expression),
        TextField("serif", 116, 512, &R::serif),
        TextField("startAt", 628, 32, &R::startAt),
        TextField("background", 660, 32, &R::background),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCharaLove>(),
              "DTOCharaLove: 692 bytes of fields back to back");
