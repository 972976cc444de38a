#pragma once

#include <functional>

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class ShopParam : public ChangeSceneBaseParam {
public:
    int masterId = 0;
    int conciergeId = 0;  // 0: the page picks one for the favourite character
    std::function<void()> purchaseCallback;
    std::function<void()> canselCallback;
};

}  // namespace SceneChangeParam
