#pragma once

#include <memory>

#include "scene/ChangeSceneBaseParam.h"

namespace API::Gacha {
class GachaDrawResponse;
}

namespace SceneChangeParam {

class GachaParam : public ChangeSceneBaseParam {
public:
    int initialGachaId = 0;
    // The draw result to present.
    std::shared_ptr<API::Gacha::GachaDrawResponse> gachaDrawResponse;
};

}  // namespace SceneChangeParam
