#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "pages/patrol/PatrolEventBase.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Page::Patrol {

// The title picture that bounces in at the first row: departure (0) or return (1).
class PatrolStartImageController : public Engine::WithRefs<PatrolStartImageController, PatrolEventBase> {
public:
    static constexpr float SHRINK_TIME = 0.01f;
    static constexpr float BOUNCE_TIME = 1.0f;
    static constexpr float HIDE_AFTER = 0.15f;

    std::vector<std::shared_ptr<Engine::Sprite>> startImageList;
    Engine::ObjectRef<Engine::Image> image;
    // The return scene's picture when set; the page's patrol component says which.
    bool isComplete = false;

    void StartAction(const PatrolEventData& eventData, Callback callback) override;

    static constexpr auto REFS = Engine::Refs(&PatrolStartImageController::image);
};

}  // namespace Page::Patrol
