/*
 * Walks JSON text from _p towards _end in a single forward pass, choosing a reader by the next
 * non-blank character. Value, Object and Array call one another to build a Json, while Skip
 * follows the same grammar and stores nothing. A caller can also walk a container itself:
 * EnterObject or EnterArray first, then Member or Element until it returns 0. _depth is shared by
 * all of these, raised on entering and lowered by Next at the closing bracket. After a failure the
 * cursor stays where it stopped and the output may be half written.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "Json/Json.h"

namespace Engine {
namespace {

constexpr std::uint64_t ONES = 0x0101010101010101ULL;
constexpr std::uint64_t HIGHS = 0x8080808080808080ULL;

// Whether one of the eight bytes ends a plain run of a string: a quote, a backslash or a control
// character. (Bytes above ASCII never match: their high bit is excluded.)
bool EndsRun(std::uint64_t w) {
    // Subtracting 1 sets the high bit of a zero byte (0x00 becomes 0xFF). A borrow can mark a
    // wrong byte only above a real match, so the yes-or-no answer stays exact, though the position
    // would not be.
    const auto zeroIn = [](std::uint64_t x) { return (x - ONES) & ~x & HIGHS; };
    // The same trick with 0x20: 0x1F wraps to 0xFF and matches, a space becomes 0 and does not.
    const std::uint64_t control = (w - ONES * 0x20) & ~w & HIGHS;
    return (control | zeroIn(w ^ (ONES * '"')) | zeroIn(w ^ (ONES * '\\'))) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void JsonCursor::SkipBlank() {
    while (_p < _end && (*_p == ' ' || *_p == '\t' || *_p == '\n' || *_p == '\r'))
        ++_p;
}

char JsonCursor::Peek() {
    SkipBlank();
    // The end of the text and a real NUL byte look alike here; neither starts a value, so both end
    // in a refusal by ReadNumber.
    return _p < _end ? *_p : '\0';
}

bool JsonCursor::Word(std::string_view word) {
    // The length test comes first so that memcmp never reads past _end. What follows the word is
    // not looked at: in "nullx" the x is left for the next call to refuse.
    if (static_cast<std::size_t>(_end - _p) < word.size() || std::memcmp(_p, word.data(), word.size()) != 0)
        return false;
    _p += word.size();
    return true;
}

bool JsonCursor::Null() {
    return Peek() == 'n' && Word("null");
}

bool JsonCursor::Bool(bool& out) {
    switch (Peek()) {
        case 't':
            // Set before the word is checked, so "tru" returns false yet has changed out.
            out = true;
            return Word("true");
        case 'f':
            out = false;
            return Word("false");
        default:
            return false;
    }
}

bool JsonCursor::String(std::string& out) {
    return Peek() == '"' && StringBody(&out);
}

// Runs between escapes are copied whole; without `out` the string is only checked.
bool JsonCursor::StringBody(std::string* out) {
    // Callers must have seen the opening quote at _p; it is stepped over unchecked.
    ++_p;
    const char* run = _p;
    while (true) {
        while (_end - _p >= 8) {
            std::uint64_t w;
            // memcpy because _p may have any alignment.
            std::memcpy(&w, _p, sizeof w);
            if (EndsRun(w)) break;
            _p += 8;
        }
        // Finds the exact stop inside the block the loop above gave up on, or walks the last bytes
        // when fewer than eight remain.
        while (_p < _end && *_p != '"' && *_p != '\\' && static_cast<unsigned char>(*_p) >= 0x20)
            ++_p;
        if (_p >= _end || static_cast<unsigned char>(*_p) < 0x20) return false;
        // For ab\nc this appends "ab", the switch adds a newline, and the new run starts at c.
        if (out) out->append(run, _p);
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
        if (out) *out += c;
        run = ++_p;
    }
}

bool JsonCursor::ReadNumber(Number& out) {
    SkipBlank();
    const char* start = _p;
    if (_p >= _end) return false;
    const bool negative = *_p == '-';
    if (negative) ++_p;
    if (_p >= _end) return false;
    // A leading zero stands alone: for "01" the number ends after the 0, and the 1 is left over
    // for the caller to fail on.
    if (*_p == '0') {
        ++_p;
    } else if (IsDigit(*_p)) {
        while (_p < _end && IsDigit(*_p))
            ++_p;
    } else {
        return false;
    }
    // The grammar is scanned by hand because from_chars is looser and would accept "1." or "nan".
    // The notation alone picks the kind: 5 is Unsigned, -5 Signed, 5.0 and 5e0 Double.
    bool whole = true;
    const auto digits = [this] {
        const char* first = _p;
        while (_p < _end && IsDigit(*_p))
            ++_p;
        return _p > first;
    };
    if (_p < _end && *_p == '.') {
        whole = false;
        ++_p;
        if (!digits()) return false;
    }
    if (_p < _end && (*_p == 'e' || *_p == 'E')) {
        whole = false;
        ++_p;
        if (_p < _end && (*_p == '+' || *_p == '-')) ++_p;
        if (!digits()) return false;
    }
    if (whole && negative) {
        out.kind = Number::Kind::Signed;
        auto [end, ec] = std::from_chars(start, _p, out.i);
        return ec == std::errc() && end == _p;
    }
    if (whole) {
        out.kind = Number::Kind::Unsigned;
        auto [end, ec] = std::from_chars(start, _p, out.u);
        // A whole number too large for out.u fails here; it is not retried as a double.
        return ec == std::errc() && end == _p;
    }
    out.kind = Number::Kind::Double;
    auto [end, ec] = std::from_chars(start, _p, out.d);
    return ec == std::errc() && end == _p && std::isfinite(out.d);
}

bool JsonCursor::EnterObject() {
    // Checking the depth before entering also bounds the recursion of Skip and Value.
    if (Peek() != '{' || _depth >= MAX_DEPTH) return false;
    ++_p;
    ++_depth;
    return true;
}

bool JsonCursor::EnterArray() {
    if (Peek() != '[' || _depth >= MAX_DEPTH) return false;
    ++_p;
    ++_depth;
    return true;
}

// Returns 1 with _p at the next item, 0 once the container is closed, -1 on a fault. `first` must
// be true only for the first call, since it waives the comma.
int JsonCursor::Next(char close, bool first) {
    SkipBlank();
    if (_p >= _end) return -1;
    if (*_p == close) {
        ++_p;
        --_depth;
        return 0;
    }
    if (!first) {
        if (*_p != ',') return -1;
        ++_p;
        SkipBlank();
    }
    // After a comma a closing bracket is not tested again: for [1,] this returns 1 and the caller
    // then fails to read a value at the bracket.
    return _p < _end ? 1 : -1;
}

bool JsonCursor::Colon() {
    SkipBlank();
    if (_p >= _end || *_p != ':') return false;
    ++_p;
    return true;
}

int JsonCursor::Member(std::string_view& key, bool first) {
    const int next = Next('}', first);
    if (next <= 0) return next;
    if (*_p != '"') return -1;
    // Keys are compared as written, so one with an escape is left to the document.
    const char* start = ++_p;
    while (_p < _end && *_p != '"' && *_p != '\\' && static_cast<unsigned char>(*_p) >= 0x20)
        ++_p;
    if (_p >= _end || *_p != '"') return -1;
    // The key points into the text being read, so it is valid only as long as that text is.
    key = std::string_view(start, static_cast<std::size_t>(_p - start));
    ++_p;
    return Colon() ? 1 : -1;
}

int JsonCursor::Element(bool first) {
    return Next(']', first);
}

bool JsonCursor::Skip() {
    switch (Peek()) {
        case '{': {
            if (!EnterObject()) return false;
            for (bool first = true;; first = false) {
                // Keys are checked as the document reads them, escapes included.
                const int next = Next('}', first);
                if (next <= 0) return next == 0;
                if (*_p != '"' || !StringBody(nullptr) || !Colon() || !Skip()) return false;
            }
        }
        case '[': {
            if (!EnterArray()) return false;
            for (bool first = true;; first = false) {
                const int next = Element(first);
                if (next <= 0) return next == 0;
                if (!Skip()) return false;
            }
        }
        case '"':
            return StringBody(nullptr);
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default: {
            // The number is still converted, so one out of range fails even when skipped.
            Number number;
            return ReadNumber(number);
        }
    }
}

bool JsonCursor::Value(Json& out) {
    switch (Peek()) {
        case '{':
            return Object(out);
        case '[':
            return Array(out);
        case '"': {
            std::string text;
            if (!StringBody(&text)) return false;
            out = std::move(text);
            return true;
        }
        case 't':
            out = true;
            return Word("true");
        case 'f':
            out = false;
            return Word("false");
        case 'n':
            out = nullptr;
            return Word("null");
        default: {
            Number number;
            if (!ReadNumber(number)) return false;
            switch (number.kind) {
                case Number::Kind::Signed:
                    out = number.i;
                    break;
                case Number::Kind::Unsigned:
                    out = number.u;
                    break;
                case Number::Kind::Double:
                    out = number.d;
                    break;
            }
            return true;
        }
    }
}

bool JsonCursor::Object(Json& out) {
    if (!EnterObject()) return false;
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    for (bool first = true;; first = false) {
        const int next = Next('}', first);
        if (next <= 0) return next == 0;
        std::string key;
        if (*_p != '"' || !StringBody(&key) || !Colon()) return false;
        // Built apart from out, so the reference to its members stays good during the recursion.
        Json value;
        if (!Value(value)) return false;
        // A repeated key is left to the library's rule for it.
        if (!members.emplace(std::move(key), std::move(value)).second) return false;
    }
}

bool JsonCursor::Array(Json& out) {
    if (!EnterArray()) return false;
    out = Json::array();
    auto& items = out.get_ref<Json::array_t&>();
    for (bool first = true;; first = false) {
        const int next = Element(first);
        if (next <= 0) return next == 0;
        // The element is read in place. Nested calls change only that element, never items, so the
        // reference from back() holds.
        items.emplace_back();
        if (!Value(items.back())) return false;
    }
}

bool JsonCursor::Finish() {
    SkipBlank();
    // Anything but blanks after the value is refused, as in "1 2".
    return _p == _end;
}

}  // namespace Engine
