#pragma once

namespace Page::Gallan {

// The kind of one row of the character pages' lists.
enum class GallanMemoryType { STORY = 0, HEADING = 1, VOICE = 2, CARD = 3, MOVIE = 4 };

}  // namespace Page::Gallan
