#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Detail {

// UTF-8 as the widgets need it. Malformed bytes decode as U+FFFD one byte at a time.
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(const std::vector<char32_t>& codePoints);
// Length in UTF-16 code units (characters above U+FFFF count two).
std::size_t Utf16Length(std::string_view text);
std::size_t Utf16Length(char32_t codePoint);

}  // namespace Engine::Detail
