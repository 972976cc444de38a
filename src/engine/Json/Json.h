#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// Objects keep their keys in insertion order, so records serialise in declaration order.
using Json = nlohmann::ordered_json;

// A text field that can tell "absent" (nullopt: not written, and left alone when the key is
// missing) from "" (written as "").
using OptionalText = std::optional<std::string>;

// A reader that walks JSON text in place, for the common form only: no \u escapes, numbers that
// fit their type, nesting of at most MAX_DEPTH levels (the caller checks UTF-8 first). Each call
// answers false where the text is not of that form or is wrong; the cursor is then spent, and the
// caller reads the text another way (the library raises its own error where the text is wrong).
class JsonCursor {
public:
    static constexpr int MAX_DEPTH = 256;

    explicit JsonCursor(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    // The first character of the next value, after blanks ('\0' at the end).
    char Peek();
    // Consumes a null if one comes next.
    bool Null();
    bool Bool(bool& out);
    bool String(std::string& out);
    // A number typed as the library types it: a whole number with a sign is signed, one without
    // unsigned, anything with a fraction or exponent a double.
    struct Number {
        enum class Kind { Signed, Unsigned, Double } kind = Kind::Signed;
        std::int64_t i = 0;
        std::uint64_t u = 0;
        double d = 0.0;
    };
    bool ReadNumber(Number& out);
    // Consumes the '{' or '['.
    bool EnterObject();
    bool EnterArray();
    // The next member's key (without escapes) and its ':'; 0 once the '}' is consumed, -1 for
    // text it does not take. `first` is true for the first call after EnterObject.
    int Member(std::string_view& key, bool first);
    // 1 before the next element, 0 once the ']' is consumed, -1 for text it does not take.
    int Element(bool first);
    // The next value, checked and passed over.
    bool Skip();
    // The next value as a document.
    bool Value(Json& out);
    // Nothing but blanks remains.
    bool Finish();
    [[nodiscard]] const char* Position() const { return _p; }

private:
    void SkipBlank();
    bool Word(std::string_view word);
    bool StringBody(std::string* out);
    bool Object(Json& out);
    bool Array(Json& out);
    int Next(char close, bool first);
    bool Colon();

    const char* _p;
    const char* _end;
    int _depth = 0;
};

namespace JsonDetail {

// A value of the wrong JSON type (or out of the field's range) at a path such as "cards[2].level".
// Thrown by ReadValue; JsonUtility turns it into an Error, nlohmann conversions into a type_error.
class ReadError : public std::runtime_error {
public:
    explicit ReadError(std::string problem);
    void PrependKey(std::string_view key);
    void PrependIndex(std::size_t index);
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const std::string& Problem() const { return _problem; }
    [[nodiscard]] const char* what() const noexcept override { return _message.c_str(); }

private:
    void Rebuild();
    std::string _path;
    std::string _problem;
    std::string _message;
};

[[noreturn]] void ThrowMismatch(const char* expected, const Json& actual);
[[noreturn]] void ThrowOutOfRange(const Json& actual);
// The float as the double of its shortest decimal text, so 0.1f is written "0.1".
double FloatForJson(float value);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsOptional<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsOptional<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

// A record is a type declared with ENGINE_JSON_RECORD (found by argument-dependent lookup).
template <class T>
concept Record = requires(Json& json, const T& record) {
    EngineJsonWriteFields(json, record);
};

template <class T>
void ReadInteger(const Json& in, T& out) {
    using Limits = std::numeric_limits<T>;
    if (in.is_number_unsigned()) {
        auto v = in.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) ThrowOutOfRange(in);
        out = static_cast<T>(v);
    } else if (in.is_number_integer()) {
        auto v = in.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
                ThrowOutOfRange(in);
        } else {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                ThrowOutOfRange(in);
        }
        out = static_cast<T>(v);
    } else if (in.is_number_float()) {
        // A fraction is dropped (toward zero), as the engine serialiser does.
        double t = std::trunc(in.get<double>());
        if (!(t >= static_cast<double>(Limits::min()) && t < static_cast<double>(Limits::max()) + 1.0))
            ThrowOutOfRange(in);
        out = static_cast<T>(t);
    } else {
        ThrowMismatch("an integer", in);
    }
}

// What a shared member is read into: a fresh object starting from the old one's values, so other
// holders of the old one do not see the change. An element that cannot be copied starts from its
// creation values.
template <class Element>
std::shared_ptr<Element> FreshShared(const std::shared_ptr<Element>& old) {
    if constexpr (std::is_copy_constructible_v<Element>)
        return old ? std::make_shared<Element>(*old) : std::make_shared<Element>();
    else
        return std::make_shared<Element>();
}

template <class T>
void WriteValue(Json& out, const T& value);

template <class T>
void ReadValue(const Json& in, T& out);

template <class T>
void WriteField(Json& object, const char* key, const T& value) {
    if constexpr (IsOptional<T>::value) {
        if (!value) return;
    }
    WriteValue(object[key], value);
}

template <class T>
void ReadField(const Json& object, const char* key, T& field) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    try {
        ReadValue(*it, field);
    } catch (ReadError& error) {
        error.PrependKey(key);
        throw;
    }
}

template <class T>
void WriteValue(Json& out, const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(value);
        else
            out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatForJson(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteValue(out, *value);
        else
            out = nullptr;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const typename T::value_type& element : value)
            WriteValue(out.emplace_back(), element);
    } else if constexpr (Record<T>) {
        out = Json::object();
        EngineJsonWriteFields(out, value);
    } else {
        out = value;
    }
}

// Null leaves the value as it is (its default, for a fresh element).
template <class T>
void ReadValue(const Json& in, T& out) {
    if constexpr (std::is_same_v<T, Json>) {
        out = in;
        return;
    } else {
        if (in.is_null()) return;
        if constexpr (std::is_same_v<T, bool>) {
            if (!in.is_boolean()) ThrowMismatch("a boolean", in);
            out = in.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            ReadInteger(in, raw);
            out = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(in, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!in.is_number()) ThrowMismatch("a number", in);
            double v = in.get<double>();
            // Converting a double beyond the field's range is undefined, not infinity.
            if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
                ThrowOutOfRange(in);
            out = static_cast<T>(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!in.is_string()) ThrowMismatch("a string", in);
            out = in.get_ref<const std::string&>();
        } else if constexpr (IsSharedPtr<T>::value) {
            auto fresh = FreshShared(out);
            ReadValue(in, *fresh);
            out = std::move(fresh);
        } else if constexpr (IsUniquePtr<T>::value) {
            if (!out) out = std::make_unique<typename T::element_type>();
            ReadValue(in, *out);
        } else if constexpr (IsOptional<T>::value) {
            typename T::value_type value{};
            ReadValue(in, value);
            out = std::move(value);
        } else if constexpr (IsVector<T>::value) {
            if (!in.is_array()) ThrowMismatch("an array", in);
            T list;
            list.reserve(in.size());
            for (std::size_t i = 0; i < in.size(); ++i) {
                typename T::value_type element{};
                try {
                    ReadValue(in[i], element);
                } catch (ReadError& error) {
                    error.PrependIndex(i);
                    throw;
                }
                list.push_back(std::move(element));
            }
            out = std::move(list);
        } else if constexpr (Record<T>) {
            if (!in.is_object()) ThrowMismatch("an object", in);
            EngineJsonReadFields(in, out);
        } else {
            try {
                in.get_to(out);
            } catch (const Json::exception& error) {
                throw ReadError(error.what());
            }
        }
    }
}

// For nlohmann's own conversions (json.get<T>(), get_to): the same read, failing with the
// type_error its callers catch as Json::exception.
template <class T>
void ReadForNlohmann(const Json& in, T& out) {
    try {
        ReadValue(in, out);
    } catch (const ReadError& error) {
        throw Json::type_error::create(302, error.what(), nullptr);
    }
}

// Reading straight from text into a record (no document in between) with the same result as
// ReadValue over the parsed text. Each answers false for anything that would not read the same or
// would fail; the caller then reads the text through a document, which raises the error. Templates
// over the cursor, so that a unit compiles them only when it reads a record this way.
template <class Cursor, class T>
bool PullValue(Cursor& in, T& out);

template <class Cursor, class T>
bool PullField(Cursor& in, T& field) {
    if (in.Null()) return true;
    return PullValue(in, field);
}

// A record whose fields can be pulled: EngineJsonPullKey reads the value of a key it knows, or
// says it does not know it.
template <class Cursor, class T>
concept PullRecord = requires(Cursor& in, std::string_view key, T& record, bool& known) {
    { EngineJsonPullKey(in, key, record, known) } -> std::same_as<bool>;
};

// Keys are told apart by a small hash, so a repeated key (read by the library's rule, not ours) is
// found without comparing every pair.
class SeenKeys {
public:
    bool Add(std::string_view key) {
        const unsigned bit =
            (key.size() * 31u + (key.empty() ? 0u
                                             : static_cast<unsigned char>(key.front()) +
                                                   static_cast<unsigned char>(key.back()) * 7u)) &
            63u;
        const std::uint64_t mask = std::uint64_t{1} << bit;
        if (_bits & mask) {
            for (std::string_view seen : _keys)
                if (seen == key) return false;
        }
        _bits |= mask;
        _keys.push_back(key);
        return true;
    }

private:
    std::uint64_t _bits = 0;
    std::vector<std::string_view> _keys;
};

template <class Cursor, class T>
bool PullInteger(Cursor& in, T& out) {
    using Limits = std::numeric_limits<T>;
    typename Cursor::Number number;
    if (!in.ReadNumber(number)) return false;
    switch (number.kind) {
        case Cursor::Number::Kind::Unsigned:
            if (number.u > static_cast<std::uint64_t>(Limits::max())) return false;
            out = static_cast<T>(number.u);
            return true;
        case Cursor::Number::Kind::Signed:
            if constexpr (std::is_unsigned_v<T>) {
                return false;  // a signed whole number is negative here
            } else {
                if (number.i < static_cast<std::int64_t>(Limits::min())) return false;
                out = static_cast<T>(number.i);
                return true;
            }
        case Cursor::Number::Kind::Double: {
            const double t = std::trunc(number.d);
            if (!(t >= static_cast<double>(Limits::min()) && t < static_cast<double>(Limits::max()) + 1.0))
                return false;
            out = static_cast<T>(t);
            return true;
        }
    }
    return false;
}

// A record without a reader of its own, or a value of a type the library converts: through a
// document of that value alone.
template <class Cursor, class T>
bool PullThroughDocument(Cursor& in, T& out) {
    Json value;
    if (!in.Value(value)) return false;
    try {
        ReadValue(value, out);
    } catch (const ReadError&) {
        return false;
    } catch (const Json::exception&) {
        return false;
    }
    return true;
}

template <class Cursor, class T>
bool PullValue(Cursor& in, T& out) {
    if constexpr (std::is_same_v<T, Json>) {
        return in.Value(out);
    } else {
        if (in.Null()) return true;
        if constexpr (std::is_same_v<T, bool>) {
            return in.Bool(out);
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!PullInteger(in, raw)) return false;
            out = static_cast<T>(raw);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return PullInteger(in, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            typename Cursor::Number number;
            if (!in.ReadNumber(number)) return false;
            double v = number.kind == Cursor::Number::Kind::Double   ? number.d
                       : number.kind == Cursor::Number::Kind::Signed ? static_cast<double>(number.i)
                                                                     : static_cast<double>(number.u);
            if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(v);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            out.clear();
            return in.String(out);
        } else if constexpr (IsSharedPtr<T>::value) {
            auto fresh = FreshShared(out);
            if (!PullValue(in, *fresh)) return false;
            out = std::move(fresh);
            return true;
        } else if constexpr (IsUniquePtr<T>::value) {
            if (!out) out = std::make_unique<typename T::element_type>();
            return PullValue(in, *out);
        } else if constexpr (IsOptional<T>::value) {
            typename T::value_type value{};
            if (!PullValue(in, value)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (in.Peek() != '[' || !in.EnterArray()) return false;
            T list;
            for (bool first = true;; first = false) {
                const int next = in.Element(first);
                if (next < 0) return false;
                if (next == 0) break;
                typename T::value_type element{};
                if (!PullValue(in, element)) return false;
                list.push_back(std::move(element));
            }
            out = std::move(list);
            return true;
        } else if constexpr (Record<T> && PullRecord<Cursor, T>) {
            if (in.Peek() != '{' || !in.EnterObject()) return false;
            SeenKeys seen;
            std::string_view key;
            for (bool first = true;; first = false) {
                const int next = in.Member(key, first);
                if (next < 0) return false;
                if (next == 0) return true;
                if (!seen.Add(key)) return false;
                bool known = false;
                if (!EngineJsonPullKey(in, key, out, known)) return false;
                if (!known && !in.Skip()) return false;
            }
        } else {
            return PullThroughDocument(in, out);
        }
    }
}

// The whole text read into `record` as ReadValue reads its document; false (with `record` partly
// read) where the text must go through the library instead.
bool PullDocument(std::string_view text, auto& record) {
    JsonCursor in(text);
    return PullValue(in, record) && in.Finish();
}

}  // namespace JsonDetail
}  // namespace Engine

// Applies `macro` to each argument; up to 256 arguments.
#define ENGINE_JSON_DETAIL_PARENS ()
#define ENGINE_JSON_DETAIL_EXPAND(...) \
    ENGINE_JSON_DETAIL_EXPAND4(        \
        ENGINE_JSON_DETAIL_EXPAND4(ENGINE_JSON_DETAIL_EXPAND4(ENGINE_JSON_DETAIL_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND4(...) \
    ENGINE_JSON_DETAIL_EXPAND3(         \
        ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND3(...) \
    ENGINE_JSON_DETAIL_EXPAND2(         \
        ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND2(...) \
    ENGINE_JSON_DETAIL_EXPAND1(         \
        ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_DETAIL_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_JSON_DETAIL_EXPAND(ENGINE_JSON_DETAIL_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENGINE_JSON_DETAIL_FOR_EACH_HELPER(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_JSON_DETAIL_FOR_EACH_AGAIN ENGINE_JSON_DETAIL_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_DETAIL_FOR_EACH_AGAIN() ENGINE_JSON_DETAIL_FOR_EACH_HELPER

#define ENGINE_JSON_DETAIL_WRITE(field) ::Engine::JsonDetail::WriteField(json, #field, record.field);
#define ENGINE_JSON_DETAIL_READ(field) ::Engine::JsonDetail::ReadField(json, #field, record.field);
#define ENGINE_JSON_DETAIL_PULL(field)                            \
    if (key == std::string_view(#field)) {                        \
        known = true;                                             \
        return ::Engine::JsonDetail::PullField(in, record.field); \
    }

// The key reader of a record, a template over the cursor so that only units that pull compile it.
#define ENGINE_JSON_DETAIL_PULL_KEY(Type, ...)                                            \
    template <class EngineJsonCursor>                                                     \
    [[maybe_unused]] bool EngineJsonPullKey([[maybe_unused]] EngineJsonCursor& in,        \
                                            [[maybe_unused]] std::string_view key,        \
                                            [[maybe_unused]] Type& record, bool& known) { \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_PULL, __VA_ARGS__)                 \
        known = false;                                                                    \
        return true;                                                                      \
    }

// Unused for a record only the engine helper reads (clang warns about that in an anonymous
// namespace).
#define ENGINE_JSON_DETAIL_CONVERSIONS(Type)                                           \
    [[maybe_unused]] inline void to_json(::Engine::Json& json, const Type& record) {   \
        ::Engine::JsonDetail::WriteValue(json, record);                                \
    }                                                                                  \
    [[maybe_unused]] inline void from_json(const ::Engine::Json& json, Type& record) { \
        ::Engine::JsonDetail::ReadForNlohmann(json, record);                           \
    }

// Declares how a record is read and written, like the engine serialiser of public fields:
// fields in the order given, keyed by their names; a missing or null key leaves the field as it
// is (its default); unknown keys are ignored; nested records, std::vector and std::optional
// members work; enums are numbers; an absent OptionalText (or empty std::optional, shared_ptr or
// unique_ptr member) is not written. A value of the wrong
// JSON type is an error (see JsonUtility), a JSON fraction read into an integer is truncated.
// Use at namespace scope, in the record's own namespace, after the records it contains:
//     ENGINE_JSON_RECORD(Post, userId, name)
// Up to 256 fields (not bound by nlohmann's own 63-field macros).
#define ENGINE_JSON_RECORD(Type, ...)                                                            \
    inline void EngineJsonWriteFields([[maybe_unused]] ::Engine::Json& json,                     \
                                      [[maybe_unused]] const Type& record) {                     \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_WRITE, __VA_ARGS__)                       \
    }                                                                                            \
    inline void EngineJsonReadFields([[maybe_unused]] const ::Engine::Json& json,                \
                                     [[maybe_unused]] Type& record){ENGINE_JSON_DETAIL_FOR_EACH( \
        ENGINE_JSON_DETAIL_READ, __VA_ARGS__)} ENGINE_JSON_DETAIL_CONVERSIONS(Type)              \
        ENGINE_JSON_DETAIL_PULL_KEY(Type, __VA_ARGS__)

// As ENGINE_JSON_RECORD for a record whose base is itself a record: the base's fields come first.
#define ENGINE_JSON_RECORD_DERIVED(Type, Base, ...)                                                   \
    inline void EngineJsonWriteFields(::Engine::Json& json, const Type& record) {                     \
        EngineJsonWriteFields(json, static_cast<const Base&>(record));                                \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_WRITE, __VA_ARGS__)                            \
    }                                                                                                 \
    inline void EngineJsonReadFields(const ::Engine::Json& json, Type& record) {                      \
        EngineJsonReadFields(json, static_cast<Base&>(record));                                       \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_READ, __VA_ARGS__)                             \
    }                                                                                                 \
    ENGINE_JSON_DETAIL_CONVERSIONS(Type)                                                              \
    template <class EngineJsonCursor>                                                                 \
    [[maybe_unused]] bool EngineJsonPullKey(EngineJsonCursor& in, std::string_view key, Type& record, \
                                            bool& known) {                                            \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_PULL, __VA_ARGS__)                             \
        if constexpr (::Engine::JsonDetail::PullRecord<EngineJsonCursor, Base>)                       \
            return EngineJsonPullKey(in, key, static_cast<Base&>(record), known);                     \
        else                                                                                          \
            return false;                                                                             \
    }

// ENGINE_JSON_RECORD split in two, for a record many units include: the header declares the
// reader and writer, one .cpp defines them, so the field list is compiled once.
//     ENGINE_JSON_RECORD_DECLARE(User)                  // in the header, beside the record
//     ENGINE_JSON_RECORD_DEFINE(User, playerId, name)   // in the .cpp, in the same namespace
#define ENGINE_JSON_RECORD_DECLARE(Type)                                  \
    void EngineJsonWriteFields(::Engine::Json& json, const Type& record); \
    void EngineJsonReadFields(const ::Engine::Json& json, Type& record);  \
    void to_json(::Engine::Json& json, const Type& record);               \
    void from_json(const ::Engine::Json& json, Type& record);             \
    bool EngineJsonPullKey(::Engine::JsonCursor& in, std::string_view key, Type& record, bool& known);

#define ENGINE_JSON_RECORD_DEFINE(Type, ...)                                                                 \
    void EngineJsonWriteFields([[maybe_unused]] ::Engine::Json& json, [[maybe_unused]] const Type& record) { \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_WRITE, __VA_ARGS__)                                   \
    }                                                                                                        \
    void EngineJsonReadFields([[maybe_unused]] const ::Engine::Json& json, [[maybe_unused]] Type& record) {  \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_READ, __VA_ARGS__)                                    \
    }                                                                                                        \
    void to_json(::Engine::Json& json, const Type& record) {                                                 \
        ::Engine::JsonDetail::WriteValue(json, record);                                                      \
    }                                                                                                        \
    void from_json(const ::Engine::Json& json, Type& record) {                                               \
        ::Engine::JsonDetail::ReadForNlohmann(json, record);                                                 \
    }                                                                                                        \
    bool EngineJsonPullKey([[maybe_unused]] ::Engine::JsonCursor& in, [[maybe_unused]] std::string_view key, \
                           [[maybe_unused]] Type& record, bool& known) {                                     \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_PULL, __VA_ARGS__)                                    \
        known = false;                                                                                       \
        return true;                                                                                         \
    }
