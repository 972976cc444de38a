/*
 * Gives the friend page's template its key, which RegisterFriendTemplates binds to a builder.
 */
#pragma once

#include <string_view>

namespace Page::Friend {

inline constexpr std::string_view FRIEND_TEMPLATE = "page/friend/MainContent";

void RegisterFriendTemplates();

}  // namespace Page::Friend
