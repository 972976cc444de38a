#pragma once

#include <vector>

#include "Render/RenderDevice.h"

struct SDL_Renderer;

namespace Bench {

// The SDL draws of one drawn frame, recorded from the device, to be made again on the renderer
// directly: the anchor a drawing path is measured against.
class DirectDraw {
public:
    // Records the draws of a full redraw of the current screen.
    static DirectDraw RecordFullFrame();
    // The same calls in the same order, with the same blending, on the device's renderer.
    void Replay() const;
    [[nodiscard]] std::size_t Count() const { return _calls.size(); }

private:
    SDL_Renderer* _renderer = nullptr;
    std::vector<Engine::RenderDevice::DrawCall> _calls;
};

}  // namespace Bench
