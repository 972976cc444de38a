/*
 * Runs the download of the settings file against a loopback server, from a clean read through
 * broken bodies to a host that keeps failing. The fixture points Config::ContentHost at the
 * server; AC::DownloadSettingFile then fetches the file, fills LocalData::Url and runs the
 * caller's callback. A filled LocalData::Url outlives a call, so the fixture and the retry loop
 * reset it to get an unread state. Nothing arrives until frames are stepped, and the server's
 * request counts show whether the client asked again.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Application.h"
#include "NetTestSupport.h"
#include "RecordingPresenter.h"
#include "app/AC.h"
#include "app/Config.h"
#include "model/LocalData.h"
#include "net/assets/DownloadManager.h"

namespace {

constexpr const char* SETTINGS =
    R"({"apiServerUrl":"http://api.test/api","webViewUrl":"http://web.test","isCrypto":1})";

class SettingFileTest : public NetTest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        Config::ContentHost() = server.BaseUrl();
        LocalData::Url.reset();
        Zelvin::Game::DownloadManager::Instance().timeout = Config::TIME_OUT;
    }
    void TearDown() override {
        LocalData::Url.reset();
        Zelvin::Game::DownloadManager::Reset();
        LoopbackTest::TearDown();
    }
    [[nodiscard]] std::string Path() const {
        // The version in the path has to be the running client's, or the file would be served
        // where nobody asks for it. There is no leading slash; the request counts add one.
        return "App/Client/" + Engine::Application::Version() + "/setting.json";
    }
    TestSupport::RecordingPresenter presenter;
};

TEST_F(SettingFileTest, ReadOnceThenLaterCallsFinishWithinTheCall) {
    WriteContent(Path(), SETTINGS);
    int finished = 0;
    AC::Instance()->DownloadSettingFile([&] { ++finished; });
    // The first call cannot finish by itself: the answer arrives during later frames.
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
    ASSERT_TRUE(LocalData::Url);
    EXPECT_EQ(LocalData::Url->webViewUrl, "http://web.test");
    EXPECT_EQ(LocalData::Url->isCrypto, 1);
    EXPECT_EQ(server.RequestCount("/" + Path()), 1u);

    AC::Instance()->DownloadSettingFile([&] { ++finished; });
    EXPECT_EQ(finished, 2);
    // Ten more frames give a stray second request time to show; the count below covers every path.
    Step(10);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(SettingFileTest, EmptyOrBrokenBodiesAreRetriedAndFinishRunsOnce) {
    // An empty body, text that does not parse, and valid JSON that is a list where an object is
    // needed.
    for (const char* body : {"", "{not json", "[1,2]"}) {
        SCOPED_TRACE(body);
        // A fresh facade: the settings of the last round are not read in this "run".
        Engine::Object::Destroy(AC::Instance()->GetGameObject());
        // Destroy takes effect with the frame, so the old object is gone before its instance is
        // dropped.
        Step();
        AC::DestoryInstance();
        server.ResetCounters();
        WriteContent(Path(), body);
        int finished = 0;
        AC::Instance()->DownloadSettingFile([&] { ++finished; });
        // The counter was reset for this round, so a second request means the first body was
        // refused.
        ASSERT_TRUE(StepUntil([&] { return server.RequestCount() >= 2; }));
        EXPECT_FALSE(LocalData::Url);
        WriteContent(Path(), SETTINGS);
        ASSERT_TRUE(StepUntil([&] { return finished > 0; }));
        // About two seconds of frames, in which a leftover retry would run the callback a second
        // time.
        Step(120);
        EXPECT_EQ(finished, 1);
        ASSERT_TRUE(LocalData::Url);
        EXPECT_EQ(LocalData::Url->apiServerUrl, "http://api.test/api");
        LocalData::Url.reset();
    }
}

// Ten seconds of frames against a host that always fails: a handful of attempts spaced 1, 2, 4,
// 8 s apart, not one per frame; the network popup after the third failure, once.
TEST_F(SettingFileTest, AnUnreachableHostBacksOffAndAsksThePlayer) {
    server.InjectFault(Tools::DevFault::WithStatus("/App/", 503, Tools::DevFault::EVERY_REQUEST));
    int finished = 0;
    AC::Instance()->DownloadSettingFile([&] { ++finished; });
    // A second caller joins while the first is waiting; the limit of 5 requests below holds for
    // both together.
    AC::Instance()->DownloadSettingFile([&] { ++finished; });
    // The condition is never true, so all 600 frames run.
    StepUntil([] { return false; }, 600);
    // With those gaps the attempts start near 0, 1, 3 and 7 s, and the next would come near 15 s:
    // about four in ten seconds, with room for one either way.
    EXPECT_GE(server.RequestCount(), 3u);
    EXPECT_LE(server.RequestCount(), 5u);
    EXPECT_EQ(finished, 0);
    ASSERT_EQ(presenter.popups.size(), 1u);
    EXPECT_EQ(presenter.popups[0].title, "通信エラー");
    EXPECT_EQ(presenter.popups[0].okButtonTitle, "リトライ");

    // The host comes back; "リトライ" tries at once and both callers finish once each.
    server.ClearFaults();
    WriteContent(Path(), SETTINGS);
    const auto before = server.RequestCount();
    presenter.PressOk();
    // 30 frames are half a second, too short for the 8 s wait to run out, so it is the button that
    // starts this attempt.
    ASSERT_TRUE(StepUntil([&] { return finished == 2; }, 30));
    // One request serves both callers.
    EXPECT_EQ(server.RequestCount(), before + 1);
    Step(60);
    EXPECT_EQ(finished, 2);
}

}  // namespace
