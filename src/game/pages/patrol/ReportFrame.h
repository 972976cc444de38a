#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ZelvinFixture.h"
#include "masterdata/records/DTOComic.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Logic {
struct Report;
}

namespace Page::Patrol {

class ComicFrame;

// The report widget: the frame picture, five comic frames and the player's name. The report
// page, its sharing overlay, the submitted popup and the album show it.
class ReportFrame : public Engine::Copyable<ReportFrame, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr const char* NICKNAME_FORMAT = "提出者:\n{0}";
    static constexpr std::size_t FRAME_COUNT = 5;

    Engine::ObjectRef<Engine::Image> FrameImage;
    std::array<Engine::ObjectRef<ComicFrame>, FRAME_COUNT> ComicList;
    Engine::ObjectRef<Engine::Text> nickName;

    std::vector<DTO::DTOComic> comicList;
    std::shared_ptr<Logic::Report> reportData;

    // None: the player's current report.
    void Create(std::shared_ptr<Logic::Report> report = nullptr);
    void SetComit(ComicFrame* comicFrame, int comicId);

    // A shown copy of `frameTemplate` under `parent` (none: at the top level) filled with `report`
    // (none: the current one) and tweened to `scale` over `seconds`; null without a template.
    static ReportFrame* ShowCopy(Engine::GameObject* frameTemplate, Engine::GameObject* parent,
                                 std::shared_ptr<Logic::Report> report, float scale, float seconds);

    static constexpr auto REFS =
        Engine::Refs(&ReportFrame::FrameImage, &ReportFrame::ComicList, &ReportFrame::nickName);
};

}  // namespace Page::Patrol
