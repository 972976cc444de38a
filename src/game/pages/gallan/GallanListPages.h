#pragma once

#include <string>

namespace Page::Gallan::ListPages {

// The header of the lists over the memory page: "{name}との思い出" with the page's tips.
void ShowTitle(int charaId, int tipsPageType);

// "解放条件" with `text` and a single OK.
void ShowLockPopup(const std::string& text);

// The filters of the voice and movie lists (ALL 0, UNLOCK 1, LOCK 2), in the order the toggle
// cycles them; the toggle names the filter in force.
inline constexpr const char* UNLOCK_TEXT = "解放済";
inline constexpr const char* LOCK_TEXT = "未解放";
template <class ListType>
[[nodiscard]] ListType NextFilter(ListType type) {
    return static_cast<ListType>((static_cast<int>(type) + 1) % 3);
}
[[nodiscard]] inline const char* FilterText(int type, const char* allText) {
    return type == 1 ? UNLOCK_TEXT : type == 2 ? LOCK_TEXT : allText;
}
[[nodiscard]] inline bool PassesFilter(int type, bool isLock) {
    return type == 0 || (type == 1) != isLock;
}

}  // namespace Page::Gallan::ListPages
