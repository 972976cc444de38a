#pragma once

#include <string_view>

namespace Page::Gacha {

// The kind of a gacha, from the kind text of its master row.
enum class GachaTypes { BEGINNER = 0, COMMON = 1, STEP = 2, FRIEND = 3, TUTORIAL = 4 };

inline constexpr std::string_view GACHA_TYPES_STRING_BEGINNER = "Beginner";
inline constexpr std::string_view GACHA_TYPES_STRING_COMMON = "Common";
inline constexpr std::string_view GACHA_TYPES_STRING_STEP = "Step";
inline constexpr std::string_view GACHA_TYPES_STRING_FRIEND = "Friend";
inline constexpr std::string_view GACHA_TYPES_STRING_TUTORIAL = "Tutorial";

}  // namespace Page::Gacha
