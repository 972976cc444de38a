#pragma once

#include <string>
#include <string_view>

namespace Logic::Text {

// Replaces every occurrence of `marker`; the inserted text is not searched again.
inline void ReplaceAll(std::string& text, std::string_view marker, std::string_view value) {
    if (marker.empty()) return;
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

}  // namespace Logic::Text
