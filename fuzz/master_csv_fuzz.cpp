// The CSV master table reader (also the form of story scripts). A header naming exactly the
// fields of a record type chooses that type, so the dev tables are seeds for their own record;
// any other header chooses one by its hash. What was read writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "MasterRecordTypes.h"
#include "masterdata/parsers/CSVParser.h"
#include "masterdata/parsers/ParseFailedException.h"

namespace {

std::size_t ChooseRecord(std::string_view header) {
    static const auto byHeader = [] {
        std::unordered_map<std::string, std::size_t> map;
        for (std::size_t i = 0; i < FuzzMaster::RECORD_COUNT; ++i) {
            FuzzMaster::VisitRecord(i, [&]<class T>() {
                Zelvin::DTO::CSVParser<T> parser;
                map.emplace(parser.Reverse({}), i);
            });
        }
        return map;
    }();
    if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
    if (auto it = byHeader.find(std::string(header)); it != byHeader.end()) return it->second;
    return std::hash<std::string_view>{}(header);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string_view header = std::string_view(text).substr(0, text.find('\n'));
    FuzzMaster::VisitRecord(ChooseRecord(header), [&]<class T>() {
        Zelvin::DTO::CSVParser<T> parser;
        try {
            const auto records = parser.Parse(text);
            const std::string written = parser.Reverse(records);
            if (records.empty()) return;
            Zelvin::DTO::CSVParser<T> again;
            if (again.Reverse(again.Parse(written)) != written) std::abort();
        } catch (const Zelvin::DTO::ParseFailedException&) {
        }
    });
    return 0;
}
