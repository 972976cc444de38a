#pragma once

#include "scene/params/FriendParam.h"

namespace Page::Friend {

// The friend pages and the sort keys of their lists.
struct Friend {
    using PAGE_TYPE = SceneChangeParam::FriendParam::PAGE_TYPE;
    enum class FILTER { LOGIN = 0, RANK = 1, FRIEND = 2 };
};

}  // namespace Page::Friend
