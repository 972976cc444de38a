/*
 * Tells the page which trophy is being edited, MAIN unless set.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class TrophyParam : public ChangeSceneBaseParam {
public:
    enum class EditType { MAIN = 1, SUB = 2 };
    EditType trophyEditType = EditType::MAIN;
};

}  // namespace SceneChangeParam
