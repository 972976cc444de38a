#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Base/Result.h"
#include "Json/Json.h"

namespace Engine {

enum class JsonError { Malformed = 1, TypeMismatch = 2 };

enum class JsonFormatting { Compact = 0, Indented = 1 };

// Text <-> record conversions for types declared with ENGINE_JSON_RECORD (and for anything else
// nlohmann can convert). Failures come back as an Error with a JsonError code, never as a throw.
class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& record, JsonFormatting formatting = JsonFormatting::Compact) {
        return Dump(ToJsonValue(record), formatting);
    }

    template <class T>
    static Json ToJsonValue(const T& record) {
        Json json;
        JsonDetail::WriteValue(json, record);
        return json;
    }

    // A fresh T (defaults for every missing key) read from `text`.
    template <class T>
    static Result<T> FromJson(std::string_view text) {
        // Straight into the record when the text allows; otherwise, and for every error, through
        // the document, which names the fault.
        if (IsValidUtf8(text)) {
            T record{};
            if (JsonDetail::PullDocument(text, record)) return record;
        }
        auto json = Parse(text);
        if (!json) return json.GetError();
        return FromJsonValue<T>(json.Value());
    }

    template <class T>
    static Result<T> FromJsonValue(const Json& json) {
        T record{};
        if (auto status = Read(json, record); !status) return status.GetError();
        return record;
    }

    // Reads `text` over `record`: keys present replace fields, missing keys leave them. On failure
    // a copyable `record` is unchanged (one that cannot be copied may be partly read).
    template <class T>
    static Status FromJsonOverwrite(std::string_view text, T& record) {
        auto json = Parse(text);
        if (!json) return json.GetError();
        if constexpr (std::is_copy_constructible_v<T>) {
            T copy = record;
            if (auto status = Read(json.Value(), copy); !status) return status;
            record = std::move(copy);
            return Success();
        } else {
            return Read(json.Value(), record);
        }
    }

    static Result<Json> Parse(std::string_view text);
    // Invalid UTF-8 in strings is written as U+FFFD rather than failing.
    static std::string Dump(const Json& json, JsonFormatting formatting = JsonFormatting::Compact);

private:
    static bool IsValidUtf8(std::string_view text);

    template <class T>
    static Status Read(const Json& json, T& record) {
        try {
            JsonDetail::ReadValue(json, record);
        } catch (const JsonDetail::ReadError& error) {
            return Error::From(JsonError::TypeMismatch, error.what());
        } catch (const Json::exception& error) {
            return Error::From(JsonError::TypeMismatch, error.what());
        }
        return Success();
    }
};

}  // namespace Engine
