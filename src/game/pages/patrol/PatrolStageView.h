#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

// One destination cell of the patrol page; a tap on it asks to start there.
class PatrolStageView : public Engine::Copyable<PatrolStageView, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr const char* SELECT_BUNDLE = "partial/textures/patrol/patrol_select/";

    Engine::ObjectRef<Engine::Image> StageImage;
    Engine::ObjectRef<Engine::Text> RemainTimeText;
    Engine::ObjectRef<Engine::Text> Title;

    void Create(const DTO::DTOTreasureStage& stage, std::function<void()> action);

    // "みまわり時間 : {0}時間" in whole hours.
    [[nodiscard]] static std::string DurationText(std::int32_t seconds);

    static constexpr auto REFS =
        Engine::Refs(&PatrolStageView::StageImage, &PatrolStageView::RemainTimeText, &PatrolStageView::Title);
};

}  // namespace Page::Patrol
