/*
 * Passes one tab choice to the page, off by default.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class ChallengeListParam : public ChangeSceneBaseParam {
public:
    bool showReceivableChallengeTab = false;
};

}  // namespace SceneChangeParam
