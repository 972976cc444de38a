#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace Sample {

// One column of every binary type, and texts of three widths.
struct Binary {
    std::int32_t i = 0;
    std::uint32_t u = 0;
    float f = 0.0f;
    std::string text{};   // text[32]
    std::string small{};  // text[8]
    std::string wide{};   // text[64]

    bool operator==(const Binary&) const = default;
};

// A comma-separated row with every type the text reader converts.
struct Row {
    std::int32_t id = 0;
    std::string name{};
    std::uint32_t count = 0;
    float rate = 0.0f;
    std::int64_t big = 0;

    bool operator==(const Row&) const = default;
};

}  // namespace Sample

template <>
struct Zelvin::DTO::RecordLayout<Sample::Binary> {
    using R = Sample::Binary;
    static constexpr std::string_view NAME = "Sample.Binary";
    static constexpr std::uint32_t SIZE = 116;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("i", 0, &R::i),
        UInt32Field("u", 4, &R::u),
        Float32Field("f", 8, &R::f),
        TextField("text", 12, 32, &R::text),
        TextField("small", 44, 8, &R::small),
        TextField("wide", 52, 64, &R::wide),
    }};
};
static_assert(Zelvin::DTO::IsPackedLayout<Sample::Binary>());

template <>
struct Zelvin::DTO::RecordLayout<Sample::Row> {
    using R = Sample::Row;
    static constexpr std::string_view NAME = "Sample.Row";
    static constexpr std::uint32_t SIZE = 0;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 0, 0, &R::name),
        UInt32Field("count", 0, &R::count),
        Float32Field("rate", 0, &R::rate),
        Int64Field("big", 0, &R::big),
    }};
};
