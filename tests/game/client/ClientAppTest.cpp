/*
 * Runs the composed client headless against a local dev server, drives it with play scripts, and
 * checks the status, the failing line and the failure text of a run. The fixture brings up server,
 * API and options. Play then composes the client with one script and runs it to its end, and
 * PlayFailure puts the parser in front and turns the result into a text. The player is read after
 * Run has returned, so a test that plays several scripts shuts the client down only after reading
 * it and before the next Compose.
 */
#include "client/ClientApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "LoginState.h"
#include "Net/WebRequestManager.h"
#include "UI/EventSystem.h"
#include "UI/Text.h"
#include "app/storage/ZelvinSaveData.h"
#include "client/PlayScriptRunner.h"
#include "devserver/DevServer.h"
#include "devserver/api/GameApi.h"
#include "pages/title/TopController.h"

namespace {

// The client program as main composes it, against the dev server, headless.
class ClientAppTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // Login state is cleared here and again in TearDown, so none comes in from an earlier test
        // or goes on to the next.
        ResetState();
        ASSERT_TRUE(server.Start(BUILT_CONTENT).Ok());
        ASSERT_TRUE(api.Install().Ok());
        Engine::Application::SetPackagePath(std::string(BUILT_CONTENT) + "/package");
        options.headless = true;
        options.contentHost = server.BaseUrl();
        options.sdkSandbox = dataRoot.String() + "/sdk-sandbox";
        options.sdkContent = std::string(BUILT_CONTENT) + "/platform";
        options.renderOptions.screenshotDir = dataRoot.String() + "/shots";
        // A stuck run ends instead of hanging the test.
        options.frames = 20000;
    }
    void TearDown() override {
        // The client goes down first and the web requests are reset next, both while the server
        // they talk to is still running.
        ClientApp::Shutdown();
        Engine::WebRequestManager::Reset();
        server.Stop();
        ResetState();
        HeadlessApp::TearDown();
    }
    static void ResetState() { PagesTest::ResetLoginState(); }
    // Composes the client with the script, runs it to its end and answers the run's status.
    int Play(PlayScript script) {
        options.play = std::move(script);
        if (auto composed = ClientApp::Compose(options); !composed) {
            // A failed composition answers -1, which differs from the 0 of a passed script and the
            // 1 of a failed step.
            ADD_FAILURE() << composed.GetError().message;
            return -1;
        }
        return ClientApp::Run();
    }
    // What the run printed when a step failed; the parse error for a script that does not read.
    std::string PlayFailure(const char* text) {
        auto script = PlayScript::Parse(text, "bad.play");
        if (!script) return script.GetError().message;
        // Status 1 means that a step failed. Its text is read from the player, which can still be
        // asked after Run has returned.
        if (Play(std::move(script).Value()) != 1) return "(the script passed)";
        return ClientApp::Player()->Failure();
    }

    Tools::DevServer server;
    // Has to stay declared after server: members are built in declaration order, and api takes
    // server in its initialiser.
    Tools::GameApi api{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    ClientOptions options;
};

PlayScript NewPlayerWalk() {
    auto script = PlayScript::Load(NEW_PLAYER_WALK);
    EXPECT_TRUE(script.Ok()) << script.GetError().message;
    // A walk that cannot be loaded is recorded as a test failure and answered as an empty script,
    // so Value() is never asked of an error.
    return script.Ok() ? std::move(script).Value() : PlayScript{};
}

// The walk up to its first tap and the expectation after it.
PlayScript FirstTapOf(PlayScript walk, int& tapLine) {
    // A tap by label and a tap by point both count as the first tap; a drag does not.
    const auto tap = std::find_if(walk.steps.begin(), walk.steps.end(), [](const PlayStep& step) {
        return step.kind == PlayStep::Kind::TapLabel || step.kind == PlayStep::Kind::TapPoint;
    });
    EXPECT_NE(tap, walk.steps.end());
    // This is the step's line in the script, not its index in steps: blank lines and comments take
    // a line but make no step.
    tapLine = tap->line;
    // The search starts at the tap, so an expectation standing before it is passed over.
    const auto check = std::find_if(tap, walk.steps.end(), [](const PlayStep& step) {
        return step.kind == PlayStep::Kind::ExpectText || step.kind == PlayStep::Kind::ExpectPage;
    });
    EXPECT_NE(check, walk.steps.end());
    // The check itself stays as the last step: wait, tap, wait, expect, shot is cut to its first
    // four steps.
    walk.steps.erase(check + 1, walk.steps.end());
    return walk;
}

TEST_F(ClientAppTest, TheFirstTapOfTheNewPlayerWalkReachesTheTitleThroughTheEventSystem) {
    int tapLine = 0;
    EXPECT_EQ(Play(FirstTapOf(NewPlayerWalk(), tapLine)), 0) << ClientApp::Player()->Failure();
}

TEST_F(ClientAppTest, TheBuiltInAutoStartTakesANewPlayerThroughRegistrationToTheDownload) {
    EXPECT_EQ(Play(ClientApp::AutoStartScript()), 0) << ClientApp::Player()->Failure();
    // The state was reset before the run, so a player ID here comes from the registration the
    // script went through.
    EXPECT_FALSE(Zelvin::Game::ZelvinSaveData::Data().playerID.empty());
    // The download was accepted: its page follows.
    EXPECT_TRUE(RunUntil([] { return PlayScriptRunner::TopPageName() == "download"; }, 1200))
        << PlayScriptRunner::TopPageName();
}

TEST_F(ClientAppTest, WithoutItsEventSystemTheNewPlayerWalkFailsAtItsFirstTap) {
    // Composed by hand and not through Play, because the event system must be removed between
    // Compose and Run.
    options.play = NewPlayerWalk();
    ASSERT_TRUE(ClientApp::Compose(options).Ok());
    auto* events = Engine::FindObjectOfType<Engine::EventSystem>();
    ASSERT_TRUE(events);
    Engine::Object::DestroyImmediate(events->GetGameObject());
    int tapLine = 0;
    // Called for tapLine alone; the shortened script it returns is dropped, and the run plays the
    // full walk.
    FirstTapOf(NewPlayerWalk(), tapLine);

    EXPECT_EQ(ClientApp::Run(), 1);
    EXPECT_EQ(ClientApp::Player()->FailedLine(), tapLine);
    EXPECT_NE(ClientApp::Player()->Failure().find("reached nothing: no event system takes pointer input"),
              std::string::npos)
        << ClientApp::Player()->Failure();
}

TEST_F(ClientAppTest, ABadScriptStopsTheRunAtItsLineSayingWhatWasWrong) {
    // A second "お知らせ" button on the title, above the first.
    const auto addDecoy = [] {
        (void)Engine::Application::AddFrameHook(Engine::FramePhase::EndOfFrame, [] {
            auto* top = Engine::FindObjectOfType<Page::Top::TopController>();
            // The hook runs again in later frames, so the name of the copy serves as the mark that
            // the decoy exists. Until the title is interactive the hook does nothing and tries
            // again in the next frame.
            if (!top || !top->IsInteractive() || Engine::GameObject::Find("InfoButtonCopy")) return;
            for (auto* text : Engine::FindObjectsOfType<Engine::Text>()) {
                if (text->GetText() != "お知らせ") continue;
                // The label's parent is the button. Copying the button and not only its text gives
                // a second object that takes taps under the same label.
                auto* button = text->GetGameObject()->GetTransform()->Parent()->AsRect();
                auto* copy = Engine::Instantiate(button->GetGameObject(), button->Parent());
                copy->SetName("InfoButtonCopy");
                copy->GetTransform()->AsRect()->SetAnchoredPosition(button->AnchoredPosition() +
                                                                    Engine::Vector2{0.0f, 80.0f});
                return;
            }
        });
    };
    struct Case {
        const char* script;
        // Only the start of the message: the positions or the page name that follow in some
        // messages are left out of the comparison.
        const char* failure;
    } cases[] = {
        {"wait 1\nhop 2 3\n", "bad.play:2: unknown step \"hop\""},
        {"wait 1\n\ntap 20 seven\n",
         "bad.play:3: \"20 seven\" is not a point of the 1136 x 640 design screen"},
        {"limit 600\nexpect text \"タップしてスタート\"\nwait 30\ntap \"お知らせ\"\n",
         "bad.play:4: tap \"お知らせ\": 2 visible objects show this label, at "},
        {"limit 120\n# the title never goes\nexpect page nowhere\n",
         "bad.play:3: page nowhere not reached in 120 frames; on screen: page "},
        {"limit 600\nexpect text \"タップしてスタート\"\ntap \"どこにもない\"\n",
         "bad.play:3: tap \"どこにもない\": no visible object that takes taps shows this label in 600 "
         "frames; "
         "on screen: page "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Each run starts from a fresh engine: the hook goes with the last run's shutdown.
        addDecoy();
        // The first two scripts fail in the parser, before a client is composed; the others fail
        // while they run.
        const std::string failure = PlayFailure(c.script);
        // Compares just as many bytes as the expected text has, and prints the whole failure if
        // they differ.
        EXPECT_EQ(failure.substr(0, std::string(c.failure).size()), c.failure) << failure;
        ClientApp::Shutdown();
        ResetState();
    }
}

}  // namespace
