/*
 * Passes one flag to the page, set unless the caller clears it.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class DownloadParam : public ChangeSceneBaseParam {
public:
    bool isInitial = true;
};

}  // namespace SceneChangeParam
