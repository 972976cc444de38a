#pragma once

#include "Render/RenderSystem.h"
#include "app/Config.h"

namespace PagesTest {

// Headless drawing at the game's design size, so layouts and screenshots match the pages.
inline Engine::Status AttachCanvas() {
    Engine::RenderOptions options;
    options.width = Config::CANVAS_WIDTH;
    options.height = Config::CANVAS_HEIGHT;
    return Engine::RenderSystem::Attach(options);
}

}  // namespace PagesTest
