#pragma once

#include <string_view>

namespace Page::Event {

// The templates the event bundles name: every story event's banner shares one layout.
inline constexpr std::string_view BANNER_TEMPLATE = "event/story/banner";
inline constexpr std::string_view LIMIT_POPUP_TEMPLATE = "components/event/limit_popup";
inline constexpr std::string_view COMPLETE_POPUP_TEMPLATE = "components/event/complete_popup";
inline constexpr std::string_view TOP_PAGE_TEMPLATE = "page/event/story/top/MainContent";
inline constexpr std::string_view TOP_TEMPLATE = "event/story/top";
inline constexpr std::string_view MAP_PAGE_TEMPLATE = "page/event/story/storymap/MainContent";
// One builder for every event's map: its size and episode places come as template parameters,
// {"width", "height", "episodes": [{"masterId", "x", "y"}]}.
inline constexpr std::string_view MAP_TEMPLATE = "event/story/storymap";

void RegisterEventTemplates();

}  // namespace Page::Event
