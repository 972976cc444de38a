#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Skeleton/SkeletonGraphic.h"

namespace Engine {
class SkeletonData;
}

// The small character figure of the UI: the base figure's skeleton on a canvas, dressed in a
// character's figure texture.
class UIBaseCharacter : public Engine::Copyable<UIBaseCharacter, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "UiSdFigure";

    Engine::ObjectRef<Platform::Skeleton::SkeletonGraphic> _skeletonGraphic;

    // Loads the character's figure texture and draws the figure with it, then runs `callback`.
    // `chapterId` plays no part; a load error leaves the figure as it is and runs nothing.
    virtual void SetSkinByCardId(int charaId, int chapterId, int textureId, std::function<void()> callback);
    // Gives the figure the base bundle's skeleton when the template came without one.
    void TakeSkeletonData(const std::shared_ptr<Engine::SkeletonData>& data);

    // The figure template of the UI base bundle.
    static void RegisterTemplate();

    static constexpr auto REFS = Engine::Refs(&UIBaseCharacter::_skeletonGraphic);
};
