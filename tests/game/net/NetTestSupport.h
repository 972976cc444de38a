#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessApp.h"
#include "Net/WebRequestManager.h"
#include "devserver/DevServer.h"

namespace NetTest {

// A headless application with a dev server on loopback serving a fresh content folder.
class LoopbackTest : public TestSupport::HeadlessApp {
protected:
    static constexpr int FRAME_LIMIT = 3000;
    static constexpr int WAIT_MS = 2;

    void SetUp() override {
        HeadlessApp::SetUp();
        ASSERT_TRUE(server.Start(contentRoot.String()).Ok());
    }
    void TearDown() override {
        Engine::WebRequestManager::Reset();
        server.Stop();
        HeadlessApp::TearDown();
    }

    // Steps frames until `predicate` holds. While transfers run each frame also waits a moment
    // for the sockets, so frame time (which the no-progress timeout counts) does not race ahead
    // of the server; the wait never decides an outcome.
    template <class Predicate>
    bool StepUntil(Predicate&& predicate, int frameLimit = FRAME_LIMIT) {
        for (int i = 0; i < frameLimit; ++i) {
            if (predicate()) return true;
            Step();
            auto& manager = Engine::WebRequestManager::Instance();
            if (manager.ActiveCount() > 0) manager.Wait(WAIT_MS);
        }
        return predicate();
    }

    void WriteContent(const std::string& path, const std::string& content) const {
        auto file = contentRoot.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    TestSupport::TempDir contentRoot;
    Tools::DevServer server;
};

}  // namespace NetTest
