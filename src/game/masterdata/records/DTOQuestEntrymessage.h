#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/RowChoice.h"

namespace DTO {

// The line a character says when it enters a stage.
struct DTOQuestEntrymessage {
    std::int32_t id = 0;
    std::int32_t charaId = 0;
    std::int32_t type = 0;
    std::int32_t synchro = 0;
    std::string message{};
    std::string voice{};

    // The entry line of a character: the first row with its character, kind and synchro value; a later
    // row with the same three is never used.
    static DTOQuestEntrymessage For(const std::vector<DTOQuestEntrymessage>& rows, std::int32_t charaId,
                                    std::int32_t type, std::int32_t synchro) {
        return Detail::FirstRow(rows, [&](const DTOQuestEntrymessage& row) {
            return row.charaId == charaId && row.type == type && row.synchro == synchro;
        });
    }

    bool operator==(const DTOQuestEntrymessage&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestEntrymessage> {
    using R = ::DTO::DTOQuestEntrymessage;
    static constexpr std::string_view NAME = "DTO.DTOQuestEntrymessage";
    static constexpr std::uint32_t SIZE = 336;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("charaId", 4, &R::charaId),
        Int32Field("type", 8, &R::type),
        Int32Field("synchro", 12, &R::synchro),
        TextField("message", 16, 256, &R::message),
        TextField("voice", 272, 64, &R::voice),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestEntrymessage>(),
              "DTOQuestEntrymessage: 336 bytes of fields back to back");
