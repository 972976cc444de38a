#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ZelvinFixture.h"

namespace DTO {
struct DTOTreasureStage;
}
namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Page::Patrol {

// The body of the start confirmation: the destination's picture, name and duration.
class PatrolStartPopup : public Engine::Copyable<PatrolStartPopup, Zelvin::Game::ZelvinFixture> {
public:
    Engine::ObjectRef<Engine::Image> BgImage;
    Engine::ObjectRef<Engine::Text> TitleText;
    Engine::ObjectRef<Engine::Text> TimeText;

    void Create(const DTO::DTOTreasureStage& stage);

    static constexpr auto REFS =
        Engine::Refs(&PatrolStartPopup::BgImage, &PatrolStartPopup::TitleText, &PatrolStartPopup::TimeText);
};

}  // namespace Page::Patrol
