#pragma once

#include <memory>

#include "model/gacha/DTOGachaDetail.h"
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
    // The drawn option.
    Page::Gacha::DTOGachaDetail gachaDetail{};
};

}  // namespace SceneChangeParam
