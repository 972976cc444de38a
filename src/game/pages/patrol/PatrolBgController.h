#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "pages/patrol/PatrolEventBase.h"

namespace Engine {
class Image;
}

namespace Page::Patrol {

// The background of the patrol scenes, from the story backgrounds.
class PatrolBgController : public Engine::WithRefs<PatrolBgController, PatrolEventBase> {
public:
    static constexpr const char* BG_BUNDLE = "partial/textures/bg/story/";

    Engine::ObjectRef<Engine::Image> BgImage;

    // A row without a background keeps the one shown; a failed load too (no callback then).
    void StartAction(const PatrolEventData& eventData, Callback callback) override;

    static constexpr auto REFS = Engine::Refs(&PatrolBgController::BgImage);
};

}  // namespace Page::Patrol
