#pragma once

#include <string_view>

namespace Page::Event {

// The templates the event bundles name: every story event's banner shares one layout.
inline constexpr std::string_view BANNER_TEMPLATE = "event/story/banner";
inline constexpr std::string_view LIMIT_POPUP_TEMPLATE = "components/event/limit_popup";
inline constexpr std::string_view COMPLETE_POPUP_TEMPLATE = "components/event/complete_popup";

void RegisterEventTemplates();

}  // namespace Page::Event
