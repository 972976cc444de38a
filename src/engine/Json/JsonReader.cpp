#include "Json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "Text/Utf8.h"

namespace Engine {
namespace {

constexpr int MAX_DEPTH = JsonReader::MAX_DEPTH;

constexpr std::uint64_t ONES = 0x0101010101010101ULL;
constexpr std::uint64_t HIGHS = 0x8080808080808080ULL;

// Whether one of the eight bytes ends a plain run of a string: a quote, a backslash or a control
// character. (Bytes above ASCII never match: their high bit is excluded.)
bool EndsRun(std::uint64_t w) {
    const auto zeroIn = [](std::uint64_t x) { return (x - ONES) & ~x & HIGHS; };
    const std::uint64_t control = (w - ONES * 0x20) & ~w & HIGHS;
    return (control | zeroIn(w ^ (ONES * '"')) | zeroIn(w ^ (ONES * '\\'))) != 0;
}

// Recursive descent over the text; false as soon as it meets something it does not take, so the
// library reads the text instead (and raises its own error where the text is wrong).
class FastReader {
public:
    explicit FastReader(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    bool Document(Json& out) {
        SkipBlank();
        if (!Value(out, 0)) return false;
        SkipBlank();
        return _p == _end;
    }

private:
    void SkipBlank() {
        while (_p < _end && (*_p == ' ' || *_p == '\t' || *_p == '\n' || *_p == '\r'))
            ++_p;
    }

    bool Value(Json& out, int depth) {
        if (_p >= _end) return false;
        switch (*_p) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                return Word("true", out, Json(true));
            case 'f':
                return Word("false", out, Json(false));
            case 'n':
                return Word("null", out, Json(nullptr));
            default:
                return Number(out);
        }
    }

    bool Word(std::string_view word, Json& out, Json value) {
        if (static_cast<size_t>(_end - _p) < word.size() || std::memcmp(_p, word.data(), word.size()) != 0)
            return false;
        _p += word.size();
        out = std::move(value);
        return true;
    }

    bool Object(Json& out, int depth) {
        if (depth >= MAX_DEPTH) return false;
        ++_p;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        SkipBlank();
        if (_p < _end && *_p == '}') {
            ++_p;
            return true;
        }
        while (true) {
            SkipBlank();
            if (_p >= _end || *_p != '"') return false;
            std::string key;
            if (!String(key)) return false;
            SkipBlank();
            if (_p >= _end || *_p != ':') return false;
            ++_p;
            SkipBlank();
            Json value;
            if (!Value(value, depth + 1)) return false;
            // A repeated key is left to the library's rule for it.
            if (!members.emplace(std::move(key), std::move(value)).second) return false;
            SkipBlank();
            if (_p >= _end) return false;
            if (*_p == '}') {
                ++_p;
                return true;
            }
            if (*_p != ',') return false;
            ++_p;
        }
    }

    bool Array(Json& out, int depth) {
        if (depth >= MAX_DEPTH) return false;
        ++_p;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        SkipBlank();
        if (_p < _end && *_p == ']') {
            ++_p;
            return true;
        }
        while (true) {
            SkipBlank();
            items.emplace_back();
            if (!Value(items.back(), depth + 1)) return false;
            SkipBlank();
            if (_p >= _end) return false;
            if (*_p == ']') {
                ++_p;
                return true;
            }
            if (*_p != ',') return false;
            ++_p;
        }
    }

    // Runs between escapes are copied whole.
    bool String(std::string& out) {
        ++_p;
        const char* run = _p;
        while (true) {
            while (_end - _p >= 8) {
                std::uint64_t w;
                std::memcpy(&w, _p, sizeof w);
                if (EndsRun(w)) break;
                _p += 8;
            }
            while (_p < _end && *_p != '"' && *_p != '\\' && static_cast<unsigned char>(*_p) >= 0x20)
                ++_p;
            if (_p >= _end || static_cast<unsigned char>(*_p) < 0x20) return false;
            out.append(run, _p);
            if (*_p == '"') {
                ++_p;
                return true;
            }
            if (++_p >= _end) return false;
            char c = 0;
            switch (*_p) {
                case '"':
                case '\\':
                case '/':
                    c = *_p;
                    break;
                case 'b':
                    c = '\b';
                    break;
                case 'f':
                    c = '\f';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                default:
                    return false;
            }
            out += c;
            run = ++_p;
        }
    }

    bool Digits() {
        const char* start = _p;
        while (_p < _end && *_p >= '0' && *_p <= '9')
            ++_p;
        return _p > start;
    }

    // As the library types them: a whole number with a sign is signed, one without unsigned,
    // anything with a fraction or exponent a double.
    bool Number(Json& out) {
        const char* start = _p;
        const bool negative = *_p == '-';
        if (negative) ++_p;
        if (_p >= _end) return false;
        if (*_p == '0') {
            ++_p;
        } else if (!Digits()) {
            return false;
        }
        bool whole = true;
        if (_p < _end && *_p == '.') {
            whole = false;
            ++_p;
            if (!Digits()) return false;
        }
        if (_p < _end && (*_p == 'e' || *_p == 'E')) {
            whole = false;
            ++_p;
            if (_p < _end && (*_p == '+' || *_p == '-')) ++_p;
            if (!Digits()) return false;
        }
        if (whole && negative) {
            std::int64_t value = 0;
            auto [end, ec] = std::from_chars(start, _p, value);
            if (ec != std::errc() || end != _p) return false;
            out = value;
        } else if (whole) {
            std::uint64_t value = 0;
            auto [end, ec] = std::from_chars(start, _p, value);
            if (ec != std::errc() || end != _p) return false;
            out = value;
        } else {
            double value = 0.0;
            auto [end, ec] = std::from_chars(start, _p, value);
            if (ec != std::errc() || end != _p || !std::isfinite(value)) return false;
            out = value;
        }
        return true;
    }

    const char* _p;
    const char* _end;
};

}  // namespace

namespace {

// The offset of the bracket that opens a level past MAX_DEPTH, if any; strings are skipped.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

Json JsonReader::Parse(std::string_view text) {
    if (auto fast = ParseFast(text)) return std::move(*fast);
    if (auto at = TooDeepAt(text)) throw Json::parse_error::create(101, *at + 1, TooDeepText(), nullptr);
    return Json::parse(text);
}

bool JsonReader::NestsTooDeep(std::string_view text) {
    return TooDeepAt(text).has_value();
}

std::string JsonReader::TooDeepText() {
    return "nesting deeper than " + std::to_string(MAX_DEPTH) + " levels";
}

Json JsonReader::ParseOrDiscard(std::string_view text) {
    if (auto fast = ParseFast(text)) return std::move(*fast);
    if (TooDeepAt(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

std::optional<Json> JsonReader::ParseFast(std::string_view text) {
    // Outside strings any byte above ASCII is an error anyway, so one check covers the strings.
    if (!Utf8::IsValid(text)) return std::nullopt;
    Json out;
    if (!FastReader(text).Document(out)) return std::nullopt;
    return out;
}

}  // namespace Engine
