#pragma once

#include <string>

#include "Assets/AssetBundle.h"
#include "HeadlessApp.h"
#include "Net/WebRequestManager.h"
#include "devserver/DevServer.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"

namespace TestSupport {

// The built dev content served by a loopback dev server, with the download asset manager
// pointed at it and both catalogues read: bundles load as they do in the client. Header only:
// the test links the dev server and the asset layer itself.
class LoopbackContentTest : public HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        ASSERT_TRUE(server.Start(BUILT_CONTENT_DIR).Ok());
        Zelvin::Game::DownloadManager::Reset();
        Zelvin::Game::DownloadAssetManager::Reset();
        auto& assets = Zelvin::Game::DownloadAssetManager::Instance();
        assets.Initialize(Zelvin::Game::DownloadAssetManager::DownloadLocation::Remote);
        assets.SettingConnectParam(server.BaseUrl() + "/assets", "1");
        assets.set_timeout(5.0f);
        bool done = false, failed = false;
        assets.DownloadCSV([&] { done = true; }, [&](auto) { failed = done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_FALSE(failed);
    }
    void TearDown() override {
        Zelvin::Game::DownloadAssetManager::Reset();
        Zelvin::Game::DownloadManager::Reset();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::WebRequestManager::Reset();
        server.Stop();
        HeadlessApp::TearDown();
    }
    // Frames with a short wait for the server between them.
    template <class Predicate>
    static bool StepUntil(Predicate&& predicate, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (predicate()) return true;
            Step();
            // Pumped here: after an earlier test's shutdown the frame step no longer does it.
            auto& manager = Engine::WebRequestManager::Instance();
            manager.Pump();
            if (manager.ActiveCount() > 0) manager.Wait(2);
        }
        return predicate();
    }

    Tools::DevServer server;
};

}  // namespace TestSupport
