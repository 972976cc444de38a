#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Render/RenderSystem.h"

namespace TestSupport {

// Writes the last drawn frame to `dir`/`name`.png for a person to look at; a frame that cannot be
// written fails the test.
inline void SaveScreenshot(const std::string& dir, const std::string& name) {
    std::filesystem::create_directories(dir);
    auto saved = Engine::RenderSystem::SaveScreenshot(dir + "/" + name + ".png");
    EXPECT_TRUE(saved) << saved.GetError().message;
}

}  // namespace TestSupport
