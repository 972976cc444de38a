#pragma once

#include <cstdio>
#include <filesystem>

#include "Net/WebRequestManager.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "pages/Features.h"
#include "ui/WidgetTemplates.h"

namespace PagesBench {

inline constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

// Gives `into` the built content's package as links to every built file, so a benchmark can write
// a few tables anew (remove the link, write the file) and leave the build untouched.
inline bool LinkBuiltPackage(const std::filesystem::path& built, const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(built / "package", error)) {
        const fs::path to = into / "package" / entry.path().lexically_relative(built / "package");
        if (entry.is_directory())
            fs::create_directories(to, error);
        else
            fs::create_symlink(entry.path(), to, error);
        if (error) {
            std::fprintf(stderr, "%s: %s\n", to.c_str(), error.message().c_str());
            return false;
        }
    }
    return !error;
}

// A page test's fixture driven from a benchmark: set up at Open, torn down at Close, each frame
// stepped as the tests step theirs (a short wait for loopback answers).
template <class Fixture>
class Road : public Fixture {
public:
    using Fixture::Step;
    void TestBody() override {}
    void Open() {
        this->SetUp();
        AC::ResetOverlays();
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
    }
    void Close() {
        AppliAPIManager::Reset();
        AC::ResetOverlays();
        this->TearDown();
    }
    void Frame() {
        Step();
        auto& manager = Engine::WebRequestManager::Instance();
        if (manager.ActiveCount() > 0) manager.Wait(2);
    }
};

}  // namespace PagesBench
