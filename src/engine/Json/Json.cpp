/*
 * Builds read errors whose path grows from the innermost value outwards as ReadField and ReadValue
 * catch and rethrow them, and turns floats into doubles that print briefly.
 */
#include "Json/Json.h"

#include <charconv>

namespace Engine::JsonDetail {

ReadError::ReadError(std::string problem)
    : std::runtime_error("JSON read error"), _problem(std::move(problem)) {
    Rebuild();
}

void ReadError::PrependKey(std::string_view key) {
    std::string prefix(key);
    // With "level" failing in element 2, PrependIndex has made "[2].level"; "cards" then goes in
    // front with no dot before the bracket.
    if (!_path.empty() && _path[0] != '[') prefix += '.';
    _path.insert(0, prefix);
    Rebuild();
}

void ReadError::PrependIndex(std::size_t index) {
    std::string prefix = "[" + std::to_string(index) + "]";
    if (!_path.empty() && _path[0] != '[') prefix += '.';
    _path.insert(0, prefix);
    Rebuild();
}

void ReadError::Rebuild() {
    _message = _path.empty() ? _problem : "at '" + _path + "': " + _problem;
}

void ThrowMismatch(const char* expected, const Json& actual) {
    throw ReadError(std::string("expected ") + expected + ", got " + actual.type_name());
}

void ThrowOutOfRange(const Json& actual) {
    throw ReadError("number " + actual.dump() + " is out of the field's range");
}

double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // Widening 0.1f directly gives about 0.100000001490116; going through its shortest text,
    // "0.1", gives the double that prints as 0.1.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace Engine::JsonDetail
