/*
 * Gives the settings page its own parameter type, without fields.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class SettingParam : public ChangeSceneBaseParam {};

}  // namespace SceneChangeParam
