/*
 * Runs AppliSceneManager through page changes, history, queued changes and the back key, then
 * checks the top page, the history list, the chosen mask and the call counters. The fixture
 * registers page templates, plugs one Gates object into the service slots and creates the
 * navigator. A transition spans several frames, so tests call Settle before reading the final
 * page, and skip it where they want to act in the middle of one. Navigator, scene manager and
 * services are reached through static accessors, so their setup and teardown order matters.
 */
#include "scene/AppliSceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "Input/Input.h"
#include "app/MainThreadDelegator.h"
#include "scene/SceneManager.h"
#include "scene/SceneServices.h"
#include "scene/TransitionMasks.h"
#include "scene/TransitionSceneAnimater.h"

using namespace Zelvin::Game;
using namespace Zelvin::Game::Scene;
using SceneChangeParam::ChangeSceneBaseParam;

namespace {

// One empty page type serves every template name, so tests tell pages apart by rootName and not by
// type.
class Page : public PrefabSceneRoot<ChangeSceneBaseParam> {};

// Notes which bundles are asked for and never answers.
struct TemplateBundles : IPageBundleSource {
    void LoadFromCacheOrDownload(const std::string& name,
                                 std::function<void(std::shared_ptr<Engine::AssetBundle>)> onLoaded,
                                 std::function<void(const std::string&)>) override {
        asked.push_back(name);
        (void)onLoaded;
    }
    std::vector<std::string> asked;
};

// Stands in for three services at once, so a test changes what the navigator sees by setting a
// plain field.
struct Gates : IApiConnectionState, IDownloadState, INativeBackReceivers {
    bool IsConnecting() const override { return connecting; }
    bool IsDownloading() const override { return downloading; }
    void ReleaseBeforeCreate() override {}
    // The result tells the caller whether a popup took the key, and the counter moves only in that
    // case.
    bool PopupOnNativeBackButton() override {
        if (popupOpen) ++popupBacks;
        return popupOpen;
    }
    bool PopupTabOnNativeBackButton() override { return false; }
    void ClearFooterBackButtonAction() override { ++footerResets; }
    bool connecting = false, downloading = false, popupOpen = false;
    int popupBacks = 0, footerResets = 0;
};

class NavigatorTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        for (const char* name : {"X", "Y", "Z", "D"}) {
            Engine::Templates::Register(name, [](Engine::GameObject& root) { root.AddComponent<Page>(); });
        }
        // The slots hold plain pointers to a fixture member, which is why TearDown resets them
        // while gates still exists.
        SceneServices::api() = &gates;
        SceneServices::downloads() = &gates;
        SceneServices::backReceivers() = &gates;
        MainThreadDelegator::Instance();
        Engine::GameObject::Create("ContentWrapper")->SetTag(AppliSceneManager::CONTENT_WRAPPER_TAG);
        // Creating the navigator installs the bundle loader, so this has to come before the
        // template loader is set or that one would be replaced.
        navigator = AppliSceneManager::Instance();
        // Pages come from the built-in templates in these tests.
        SceneManager::Instance()->SetPrefabSceneLoader(std::make_shared<ResourcesPrefabSceneLoader>());
        Step();
    }
    void TearDown() override {
        SceneServices::Reset();
        HeadlessApp::TearDown();
    }
    // Gives false when the transition is still running at the limit of 400, so callers assert on
    // it rather than read a half-changed page. When nothing is running it comes back after a
    // single extra frame.
    bool Settle() {
        bool done = RunUntil([] { return !SceneManager::Instance()->isProgressing(); }, 400);
        Step();
        return done;
    }
    static std::shared_ptr<ChangeSceneBaseParam> Record(std::string mask) {
        auto record = std::make_shared<ChangeSceneBaseParam>();
        record->changeSceneMask = std::move(mask);
        return record;
    }
    // The last root in the list is the one on top; with no pages the result is an empty string
    // instead of a call to back() on an empty container.
    static std::string TopPage() {
        auto roots = SceneManager::Instance()->prefabSceneController()->sceneRoots();
        return roots.empty() ? std::string() : roots.back().rootName;
    }
    // Press and release go into separate frames, because the navigator acts on the release and has
    // to see the key go down first.
    static void PressBack() {
        Engine::InputEvent down;
        down.kind = Engine::InputEvent::Kind::KeyDown;
        down.key = Engine::KeyCode::Escape;
        Engine::Input::QueueEvent(down);
        Step();
        Engine::InputEvent up = down;
        up.kind = Engine::InputEvent::Kind::KeyUp;
        Engine::Input::QueueEvent(up);
        Step();
    }

    Gates gates;
    AppliSceneManager* navigator = nullptr;
};

}  // namespace

TEST_F(NavigatorTest, MaskIsChosenByTheRecordsExactText) {
    struct Case {
        std::shared_ptr<ChangeSceneBaseParam> record;
        const char* expected;
    };
    auto* animations = TransitionSceneAnimationManager::Instance();
    // Matching is by exact text, so "card" picks the card mask while "Card" falls back to basic,
    // as do a null record and an empty string.
    for (const Case& c :
         {Case{nullptr, "basic"}, Case{Record("normal"), "basic"}, Case{Record("none"), "transparent"},
          Case{Record("capture"), "capture"}, Case{Record("card"), "card"}, Case{Record("Card"), "basic"},
          Case{Record("NONE"), "basic"}, Case{Record(""), "basic"}}) {
        navigator->SetSceneChangeAnimation(c.record);
        auto* current = animations->prefabSceneTransitionAnimater();
        // Casts are tried from top to bottom and the first match gives the name, so a mask type
        // deriving from another one listed here would have to stand before it.
        std::string got = dynamic_cast<Components::ChangeSceneTransparentMask*>(current) ? "transparent"
                          : dynamic_cast<Components::ChangeSceneBasicMask*>(current)     ? "basic"
                          : dynamic_cast<Components::ChangeSceneCaptureMask*>(current)   ? "capture"
                          : dynamic_cast<Components::ChangeSceneCardMask*>(current)      ? "card"
                                                                                         : "other";
        EXPECT_EQ(got, c.expected) << (c.record ? c.record->changeSceneMask : "<no record>");
    }
    // Each install released the mask before it: one mask object is left.
    Step();
    // Eight masks were installed in the loop; the sum over the three component types must still be
    // 1.
    int masks = 0;
    for (auto* mask : Engine::FindObjectsOfType<Components::BasicMask>())
        masks += mask ? 1 : 0;
    for (auto* mask : Engine::FindObjectsOfType<Components::CaptureMask>())
        masks += mask ? 1 : 0;
    for (auto* mask : Engine::FindObjectsOfType<Components::CardSenceMask>())
        masks += mask ? 1 : 0;
    EXPECT_EQ(masks, 1);
}

TEST_F(NavigatorTest, HistoryChangesKeepRecordsAndBackReplaysThem) {
    navigator->ChangePrefabScene("X", Record("normal"));
    ASSERT_TRUE(Settle());
    // A plain change leaves no history entry, even though it was given a record.
    EXPECT_TRUE(navigator->SceneParamList.empty());
    auto y = Record("capture");
    navigator->ChangePrefabSceneHistory("Y", y);
    ASSERT_TRUE(Settle());
    auto z = Record("card");
    navigator->ChangePrefabSceneHistory("Z", z);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(navigator->SceneParamList.size(), 2u);
    // Compares shared pointers, so the list must hold the very records passed in and not equal
    // copies.
    EXPECT_EQ(navigator->SceneParamList[0], y);
    EXPECT_EQ(navigator->SceneParamList[1], z);
    EXPECT_EQ(navigator->pageName, "Z");
    EXPECT_EQ(TopPage(), "Z");

    // Going back from Z plays the mask of Z's own record, "card", not the "capture" of the page it
    // returns to. The mask is already chosen when the call returns, so it is checked before
    // settling.
    navigator->HistoryPopBackScene();
    EXPECT_NE(dynamic_cast<Components::ChangeSceneCardMask*>(
                  TransitionSceneAnimationManager::Instance()->prefabSceneTransitionAnimater()),
              nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TopPage(), "Y");
    EXPECT_EQ(navigator->SceneParamList.size(), 1u);
    // One stack entry and one page: nothing to go back to.
    EXPECT_FALSE(navigator->EnableToHistoryBack());
}

TEST_F(NavigatorTest, NavigationWhileATransitionRunsChangesNothing) {
    navigator->ChangePrefabScene("X");
    ASSERT_TRUE(Settle());
    navigator->ChangePrefabSceneHistory("Y", Record("normal"));
    // The change counts as running as soon as the call returns, with no frame in between.
    ASSERT_TRUE(SceneManager::Instance()->isProgressing());
    navigator->ChangePrefabSceneHistory("Z", Record("card"));
    navigator->AddPrefabScene("D", Record("none"));
    // Both calls were turned away before touching any state: one record, for Y, and the page name
    // still Y. Settling afterwards shows that they were not kept for later either.
    EXPECT_EQ(navigator->SceneParamList.size(), 1u);
    EXPECT_EQ(navigator->pageName, "Y");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TopPage(), "Y");
}

TEST_F(NavigatorTest, ChangesAskedToWaitRunOnceTheRunningOneEndsInTheOrderAsked) {
    std::vector<std::string> ran;
    AppliSceneManager::WhenFree([&] {
        ran.push_back("X");
        navigator->ChangePrefabScene("X");
    });
    EXPECT_EQ(ran, std::vector<std::string>{"X"});  // nothing ran: at once
    ASSERT_TRUE(SceneManager::Instance()->isProgressing());
    // X is still in transition, so this callback is stored; the list stays at "X" until frames are
    // run.
    AppliSceneManager::WhenFree([&] {
        ran.push_back("Y");
        navigator->ChangePrefabSceneHistory("Y", Record("normal"));
    });
    AppliSceneManager::WhenFree([&] {
        ran.push_back("D");
        navigator->AddPrefabScene("D", Record("none"));
    });
    EXPECT_EQ(ran, std::vector<std::string>{"X"});
    // D's callback runs only after the changes to X and Y have both ended, hence twice the usual
    // limit. D's own transition is then finished by Settle.
    ASSERT_TRUE(RunUntil([&] { return ran.size() == 3; }, 800));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ran, (std::vector<std::string>{"X", "Y", "D"}));
    EXPECT_EQ(TopPage(), "D");
    // An added page lies on top without becoming the current page name, which stays with the last
    // change.
    EXPECT_EQ(navigator->pageName, "Y");
}

TEST_F(NavigatorTest, AddWritesThePathIntoTheRecordAndBackRemovesOnlyThatPage) {
    navigator->ChangePrefabScene("X");
    ASSERT_TRUE(Settle());
    auto d = Record("normal");
    navigator->AddPrefabScene("D", d);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(d->pageName, "D");
    EXPECT_EQ(navigator->pageName, "X");
    EXPECT_EQ(TopPage(), "D");
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TopPage(), "X");
    // Neither the plain change nor the added page pushed a record, so going back had only the page
    // to remove.
    EXPECT_TRUE(navigator->SceneParamList.empty());
}

TEST_F(NavigatorTest, BackKeyActsOncePerReleaseAndOnlyWhenNothingRuns) {
    navigator->ChangePrefabScene("X");
    ASSERT_TRUE(Settle());
    int presses = 0;
    // Replaces the common handler with a counter, so presses can be counted without moving to
    // another page.
    navigator->onNativeBackButton = [&presses] { ++presses; };

    // Held down: nothing until the release, then once.
    Engine::InputEvent down;
    down.kind = Engine::InputEvent::Kind::KeyDown;
    down.key = Engine::KeyCode::Escape;
    Engine::Input::QueueEvent(down);
    Step(10);
    EXPECT_EQ(presses, 0);
    Engine::InputEvent up = down;
    up.kind = Engine::InputEvent::Kind::KeyUp;
    Engine::Input::QueueEvent(up);
    Step(10);
    EXPECT_EQ(presses, 1);

    struct Case {
        const char* name;
        bool connecting, downloading;
        int expected;
    };
    // The idle case comes last and expects 1, which shows that the zeros before it come from the
    // gates and not from a lost handler.
    for (const Case& c : {Case{"api request in flight", true, false, 0},
                          Case{"download running", false, true, 0}, Case{"idle", false, false, 1}}) {
        presses = 0;
        gates.connecting = c.connecting;
        gates.downloading = c.downloading;
        PressBack();
        EXPECT_EQ(presses, c.expected) << c.name;
    }
    gates.connecting = gates.downloading = false;

    // While a transition runs.
    navigator->ChangePrefabSceneHistory("Y", Record("normal"));
    presses = 0;
    // Set again after the change was requested, so a handler swapped during that call cannot be
    // the reason for the zero.
    navigator->onNativeBackButton = [&presses] { ++presses; };
    PressBack();
    EXPECT_EQ(presses, 0);
}

TEST_F(NavigatorTest, EveryFadeOutRestoresTheCommonBackKeyAndAnOpenPopupTakesIt) {
    navigator->ChangePrefabScene("X");
    ASSERT_TRUE(Settle());
    navigator->ChangePrefabSceneHistory("Y", Record("normal"));
    ASSERT_TRUE(Settle());
    // Two changes ran, each with a fade-out that resets the footer action, so at least two resets
    // are expected.
    EXPECT_GE(gates.footerResets, 2);
    ASSERT_TRUE(navigator->onNativeBackButton);
    gates.popupOpen = true;
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gates.popupBacks, 1);
    EXPECT_EQ(TopPage(), "Y");
    gates.popupOpen = false;
    // The plain change to X pushed nothing, so Y is alone on the stack.
    EXPECT_FALSE(navigator->EnableToHistoryBack());
}

TEST_F(NavigatorTest, ThePageBundleLoaderIsInstalledWhenTheNavigatorIsCreated) {
    // Recreated from scratch: the navigator swaps in the bundle loader.
    Engine::Application::Shutdown();
    // Calls the base setup and not the fixture's own, so the template loader is not put in place.
    // The navigator member belongs to the app just shut down, so from here the test goes through
    // Instance().
    HeadlessApp::SetUp();
    TemplateBundles bundles;
    SceneServices::pageBundles() = &bundles;
    MainThreadDelegator::Instance();
    AppliSceneManager::Instance();
    Step();
    AppliSceneManager::Instance()->ChangePrefabScene("mypage");
    Step(30);
    // The page name is expanded to a bundle path, "mypage" to "page/mypage/index", and requested
    // exactly once in 30 frames.
    EXPECT_EQ(bundles.asked, (std::vector<std::string>{"page/mypage/index"}));
    // The source never calls back, so the change would stay pending; it is aborted before the slot
    // pointing at the local bundles object is cleared.
    AppliSceneManager::Instance()->AbortSceneTransition();
    SceneServices::pageBundles() = nullptr;
}
