/*
 * Selects which friend page opens; a caller that sets nothing gets SEARCH, not NONE.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class FriendParam : public ChangeSceneBaseParam {
public:
    enum class PAGE_TYPE { NONE = 0, REQUSET = 1, ACCEPT = 2, LIST = 3, SEARCH = 4, HISTORY = 5 };
    PAGE_TYPE PageType = PAGE_TYPE::SEARCH;
};

}  // namespace SceneChangeParam
