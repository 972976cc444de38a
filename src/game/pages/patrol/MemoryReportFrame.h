#pragma once

#include <memory>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ZelvinFixture.h"

namespace Engine {
class GameObject;
}
namespace Logic {
struct Report;
}

namespace Page::Patrol {

// One report slot of the album: a small copy of the report frame.
class MemoryReportFrame : public Engine::Copyable<MemoryReportFrame, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr float SLOT_SCALE = 0.44f;

    Engine::ObjectRef<Engine::GameObject> ReportFrame;
    Engine::ObjectRef<Engine::GameObject> FramePosition;
    Engine::ObjectRef<Engine::GameObject> obj;
    std::shared_ptr<Logic::Report> reportData;

    void Create(std::shared_ptr<Logic::Report> report);
    void SendReport();

    // The slot's own button, bound on the first fill of a copy.
    void BindTap();

    static constexpr auto REFS =
        Engine::Refs(&MemoryReportFrame::ReportFrame, &MemoryReportFrame::FramePosition,
                     Engine::RunTime(&MemoryReportFrame::obj));

private:
    bool _bound = false;
};

}  // namespace Page::Patrol
