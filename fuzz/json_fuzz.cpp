// The JSON reader and the record reader on any text. The fast reader must agree with the
// library reader it stands in for: the same document, or both refusing (ours also refuses what
// nests deeper than its bound, and only that).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "Json/JsonReader.h"
#include "Json/JsonUtility.h"

namespace FuzzJson {

enum class Kind { None = 0, Some = 1 };

struct Inner {
    int level = 0;
    std::string name;
    std::vector<std::int64_t> ids;
};
ENGINE_JSON_RECORD(Inner, level, name, ids)

struct Outer {
    std::int32_t userId = 0;
    std::uint8_t small = 0;
    std::uint64_t big = 0;
    float rate = 0;
    double value = 0;
    bool flag = false;
    Kind kind = Kind::None;
    Engine::OptionalText note;
    std::optional<Inner> maybe;
    std::vector<Inner> cards;
    std::vector<std::vector<int>> grid;
};
ENGINE_JSON_RECORD(Outer, userId, small, big, rate, value, flag, kind, note, maybe, cards, grid)

}  // namespace FuzzJson

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::optional<Engine::Json> library;
    try {
        library = Engine::Json::parse(text);
    } catch (const Engine::Json::exception&) {
    }
    if (Engine::JsonReader::NestsTooDeep(text)) library.reset();
    if (Engine::JsonReader::ParseOrDiscard(text).is_discarded() == library.has_value()) std::abort();
    std::optional<Engine::Json> ours;
    try {
        ours = Engine::JsonReader::Parse(text);
    } catch (const Engine::Json::exception&) {
    }
    if (library.has_value() != ours.has_value()) std::abort();
    if (library && *library != *ours) std::abort();
    if (auto fast = Engine::JsonReader::ParseFast(text); fast && (!library || *fast != *library))
        std::abort();

    auto parsed = Engine::JsonUtility::Parse(text);
    if (parsed.Ok() != library.has_value()) std::abort();
    if (parsed) {
        (void)Engine::JsonUtility::Dump(parsed.Value(), Engine::JsonFormatting::Indented);
        auto record = Engine::JsonUtility::FromJsonValue<FuzzJson::Outer>(parsed.Value());
        if (record) {
            // What was read writes and reads back to the same record.
            const std::string again = Engine::JsonUtility::ToJson(record.Value());
            auto back = Engine::JsonUtility::FromJson<FuzzJson::Outer>(again);
            if (!back || Engine::JsonUtility::ToJson(back.Value()) != again) std::abort();
        }
    }
    return 0;
}
