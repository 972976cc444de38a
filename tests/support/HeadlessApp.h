#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Debug.h"
#include "Time/DateTime.h"

namespace TestSupport {

// A fresh folder under the system temp dir, removed with its contents at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::string String() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

// Collects everything written to the engine log while it lives (nothing reaches stderr).
class LogCapture {
public:
    struct Line {
        Engine::LogType type;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<Line>& Lines() const { return _lines; }
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] int Count(Engine::LogType type) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
};

// A headless application with a fixed 1/60 s frame and its own data root. Frames only advance
// when the test steps them.
class HeadlessApp : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Step(int frames = 1);
    // Fakes the wall clock at `now` (local time); each Step then moves it by one frame.
    static void SetWallClock(const Engine::DateTime& now);
    // Steps until `seconds` of frame time have passed.
    static void RunFor(double seconds);
    // Steps until `predicate` holds; false when `frameLimit` frames pass first.
    template <class Predicate>
    static bool RunUntil(Predicate&& predicate, int frameLimit = 600) {
        for (int i = 0; i < frameLimit; ++i) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }

    TempDir dataRoot;
    LogCapture log;
};

}  // namespace TestSupport
