/*
 * Drives SceneManager's page transitions frame by frame in a headless app and checks which events
 * are sent, in what order, and which pages are left. The fixture registers templates whose roots
 * carry TestPage, while an EventLog component turns each page event into a string, so that a test
 * can compare a whole transition as one list. A typical test opens a first page, which also
 * empties the log, requests the transition under test, steps until the manager is no longer
 * progressing and then looks pages up by name. Services, the loading hold and the wait limit are
 * static state, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "app/MainThreadDelegator.h"
#include "app/SceneObjectManager.h"
#include "scene/SceneManager.h"
#include "scene/SceneServices.h"
#include "scene/TransitionSceneAnimater.h"

using namespace Zelvin::Game;
using namespace Zelvin::Game::Scene;
using namespace Zelvin::Game::SceneEventHandler;
using Strings = std::vector<std::string>;

namespace {

// The value lets a test recognise its own parameter once the page has received it.
struct PageParam : TransferParam {
    int value = 0;
};

// Instances are named after their template with "(Clone)"; the tests speak of the page.
std::string PageName(const Engine::GameObject& go) {
    std::string name = go.Name();
    const std::string suffix = "(Clone)";
    // For "pageB(Clone)" the 7 characters of the suffix are cut from 12, leaving "pageB". A name
    // that is nothing but the suffix is kept, so the result is not emptied.
    if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    return name;
}

class TestPage : public PrefabSceneRoot<PageParam> {
public:
    using PrefabSceneRoot<PageParam>::Create;
    void Create(std::shared_ptr<PageParam> param) override {
        received = param;
        createCount++;
        // With the hold on, the page reports itself as still loading, and the transition stays
        // before its fade-in until a test calls setIsLoadingFinish(true).
        if (holdLoading) setIsLoadingFinish(false);
    }
    // Shared with the caller, so a test can read back the very values it passed in.
    std::shared_ptr<PageParam> received;
    int createCount = 0;
    // Static because the page is made from a template during the transition: a test has no
    // instance to set before Create runs.
    static inline bool holdLoading = false;
};

// Notes every page event it hears as "Event(nextSceneName,root?)".
class EventLog : public ZelvinFixture,
                 public ITransitionPrefabSceneRequestEventHandler,
                 public IPrefabSceneOutAnimationBeginEventHandler,
                 public IPrefabSceneOutAnimationFinishEventHandler,
                 public IDestoryPrefabSceneEventHandler,
                 public ICreatePrefabSceneEventHandler,
                 public IPrefabSceneInAnimationBeginEventHandler,
                 public IPrefabSceneInAnimationFinishEventHandler,
                 public ITransitionPrefabSceneFinishEventHandler {
public:
    void OnTransitionSceneRequest(const HandlerParam& p) override { Note("Request", p); }
    void OnOutAnimationBegin(const HandlerParam& p) override { Note("OutBegin", p); }
    void OnOutAnimationFinish(const HandlerParam& p) override { Note("OutFinish", p); }
    void OnDestoryScene(const HandlerParam& p) override { Note("Destory", p); }
    void OnCreateScene(const HandlerParam& p) override { Note("Create", p); }
    void OnInAnimationBegin(const HandlerParam& p) override { Note("InBegin", p); }
    void OnInAnimationFinish(const HandlerParam& p) override { Note("InFinish", p); }
    void OnTransitionSceneFinish(const HandlerParam& p) override {
        Note("Finish", p);
        // Sampled inside the handler, because once Finish() has returned true the manager no
        // longer reports progress and the state at the event could not be seen.
        progressingAtFinish = SceneManager::Instance()->isProgressing();
    }

    Strings events;
    std::vector<bool> progressing;
    bool progressingAtFinish = false;

private:
    void Note(const char* name, const HandlerParam& p) {
        std::string root = "-";
        // The second part is "-" when the event carries no next scene, "dead" when it carries one
        // without a game object, and otherwise the page's short name, as in
        // "Create(test/pageB,pageB)".
        if (p.nextScene) root = p.nextScene->gameObj() ? PageName(*p.nextScene->gameObj()) : "dead";
        events.push_back(std::string(name) + "(" + p.nextSceneName + "," + root + ")");
    }
};

class TransitionTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        for (const char* name : {"test/pageA", "test/pageB", "test/pageC"}) {
            // The name is captured by value, since the builder is kept and runs again for pages
            // made long after this loop has ended.
            Engine::Templates::Register(name, [name](Engine::GameObject& root) {
                // Drops the five characters of "test/", so "test/pageA" gives a root named
                // "pageA", the name that Page() and the log use.
                root.SetName(std::string(name).substr(5));
                root.AddComponent<TestPage>();
            });
        }
        MainThreadDelegator::Instance();
        manager = SceneManager::Instance();
        log = Engine::GameObject::Create("log")->AddComponent<EventLog>();
        wrapper = Engine::GameObject::Create("ContentWrapper");
        Step();
    }
    void TearDown() override {
        // Cleared here and not in the test, so that a test that stops early at a failed assertion
        // does not leave later pages stuck in loading.
        TestPage::holdLoading = false;
        SceneServices::Reset();
        HeadlessApp::TearDown();
    }
    // Runs a transition to its end, noting whether it was in progress at every frame.
    bool Finish(int limit = 200) {
        // The check comes before the step, so a transition that has already ended costs no frame.
        // The check after the loop covers one that ends in the very last step; false means it was
        // still running after the given number of frames.
        for (int i = 0; i < limit; ++i) {
            if (!manager->isProgressing()) return true;
            Step();
        }
        return !manager->isProgressing();
    }
    TestPage* Page(const std::string& name) {
        // Instances carry the "(Clone)" suffix, so "pageB" is looked up as "pageB(Clone)". Null
        // means that there is no such object or that it has no TestPage, which is how tests show
        // that a page is gone.
        Engine::GameObject* go = Engine::GameObject::Find(name + "(Clone)");
        return go ? go->GetComponent<TestPage>() : nullptr;
    }
    void Open(const std::string& path) {
        manager->ChangePrefabScene(path, wrapper->GetTransform(), false, nullptr);
        ASSERT_TRUE(Finish());
        // Cleared only after the transition has ended, so the log of the next one starts with its
        // own first event.
        log->events.clear();
    }

    SceneManager* manager = nullptr;
    EventLog* log = nullptr;
    Engine::GameObject* wrapper = nullptr;
};

}  // namespace

TEST_F(TransitionTest, ChangeSendsEveryEventInOrderAndReplacesThePage) {
    Open("test/pageA");
    auto param = std::make_shared<PageParam>();
    param->value = 7;
    manager->ChangePrefabScene("test/pageB", wrapper->GetTransform(), false, param);
    // Progress is reported from the request itself, before any frame has been stepped; Finish()
    // relies on this, as it would otherwise return at once.
    EXPECT_TRUE(manager->isProgressing());
    ASSERT_TRUE(Finish());
    // The root is "-" up to the destroy event because the new page does not exist yet: the old
    // page goes first, and from Create on each event carries the new root.
    EXPECT_EQ(log->events,
              (Strings{"Request(test/pageB,-)", "OutBegin(test/pageB,-)", "OutFinish(test/pageB,-)",
                       "Destory(test/pageB,-)", "Create(test/pageB,pageB)", "InBegin(test/pageB,pageB)",
                       "InFinish(test/pageB,pageB)", "Finish(test/pageB,pageB)"}));
    // The finish event is sent while the manager still counts as progressing.
    EXPECT_TRUE(log->progressingAtFinish);
    EXPECT_EQ(Page("pageA"), nullptr);
    TestPage* b = Page("pageB");
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->received);
    EXPECT_EQ(b->received->value, 7);
    EXPECT_EQ(b->sceneName(), "test/pageB");
    EXPECT_TRUE(b->GetTransform()->IsChildOf(wrapper->GetTransform()));
    // The replaced page must leave the controller's list too, not just the scene. Entries are
    // named by the full path, unlike the game objects.
    auto roots = manager->prefabSceneController()->sceneRoots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0].rootName, "test/pageB");
}

TEST_F(TransitionTest, AddKeepsThePageBelowAndSendsNoDestroyEvent) {
    Open("test/pageA");
    manager->AddPrefabScene("test/pageB", wrapper->GetTransform(), false, nullptr);
    ASSERT_TRUE(Finish());
    // The same order as for a change, but without the destroy event, since nothing is taken away.
    EXPECT_EQ(log->events,
              (Strings{"Request(test/pageB,-)", "OutBegin(test/pageB,-)", "OutFinish(test/pageB,-)",
                       "Create(test/pageB,pageB)", "InBegin(test/pageB,pageB)", "InFinish(test/pageB,pageB)",
                       "Finish(test/pageB,pageB)"}));
    EXPECT_NE(Page("pageA"), nullptr);
    EXPECT_NE(Page("pageB"), nullptr);
    EXPECT_TRUE(manager->prefabSceneController()->canPopScene());
}

TEST_F(TransitionTest, RemoveReportsThePageBelowInEveryEventAndShowsItAgain) {
    Open("test/pageA");
    // The parameter object is used here because it also carries how the page below is to be
    // hidden.
    ChangePrefabSceneParamWithPath add;
    add.path = "test/pageB";
    add.nextSceneRootParent = wrapper->GetTransform();
    add.hideSceneType = HideSceneType::HIDE_VIEW_ONLY;
    manager->AddPrefabScene(add);
    ASSERT_TRUE(Finish());
    TestPage* a = Page("pageA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->hideSceneType(), HideSceneType::HIDE_VIEW_ONLY);
    // HIDE_VIEW_ONLY hides by scaling to zero. The object itself stays alive, so the pointer can
    // be used again after the page above has been removed.
    EXPECT_FLOAT_EQ(a->GetTransform()->LocalScale().x, 0.0f);
    log->events.clear();

    manager->BackOrPopPrefabScene();
    ASSERT_TRUE(Finish());
    // The next scene is pageA, which already exists, so even the request carries its root and
    // there is no create event. The destroy event names pageA as well, although pageB is the page
    // that goes.
    EXPECT_EQ(log->events, (Strings{"Request(test/pageA,pageA)", "OutBegin(test/pageA,pageA)",
                                    "OutFinish(test/pageA,pageA)", "Destory(test/pageA,pageA)",
                                    "InBegin(test/pageA,pageA)", "InFinish(test/pageA,pageA)",
                                    "Finish(test/pageA,pageA)"}));
    EXPECT_EQ(Page("pageB"), nullptr);
    EXPECT_EQ(a->hideSceneType(), HideSceneType::NONE);
    EXPECT_FLOAT_EQ(a->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_FALSE(manager->prefabSceneController()->canPopScene());
}

TEST_F(TransitionTest, CreateSkipsTheAnimationsAndTheirEvents) {
    Open("test/pageA");
    manager->CreatePrefabScene("test/pageB", wrapper->GetTransform(), nullptr);
    ASSERT_TRUE(Finish());
    // The old page is replaced here too, yet without a destroy event: only creation and the end
    // are reported.
    EXPECT_EQ(log->events, (Strings{"Create(test/pageB,pageB)", "Finish(test/pageB,pageB)"}));
    EXPECT_EQ(Page("pageA"), nullptr);
    EXPECT_FALSE(manager->isStopEnable());
}

TEST_F(TransitionTest, AChangeRequestedWhileOneRunsIsDropped) {
    Open("test/pageA");
    manager->ChangePrefabScene("test/pageB", wrapper->GetTransform(), false, nullptr);
    // A few frames in, the first change is under way but not finished, so both requests that
    // follow meet a running transition.
    Step(3);
    manager->ChangePrefabScene("test/pageC", wrapper->GetTransform(), false, nullptr);
    manager->AddPrefabScene("test/pageC", wrapper->GetTransform(), false, nullptr);
    ASSERT_TRUE(Finish());
    // Extra frames after the end, in which a request that had been queued instead of dropped would
    // begin to show.
    Step(5);
    EXPECT_NE(Page("pageB"), nullptr);
    EXPECT_EQ(Page("pageC"), nullptr);
}

TEST_F(TransitionTest, TheFadeInWaitsUntilTheNewPageHasLoaded) {
    Open("test/pageA");
    // Must be set before the request, because the page reads it in its Create. The first page is
    // opened earlier so that it loads normally.
    TestPage::holdLoading = true;
    manager->ChangePrefabScene("test/pageB", wrapper->GetTransform(), false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Page("pageB") != nullptr; }));
    // The last event must still be the creation after sixty more frames, which shows that the
    // fade-in is held and not merely slow.
    Step(60);
    EXPECT_TRUE(manager->isProgressing());
    EXPECT_EQ(log->events.back(), "Create(test/pageB,pageB)");
    Page("pageB")->setIsLoadingFinish(true);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(log->events.back(), "Finish(test/pageB,pageB)");
}

TEST_F(TransitionTest, AbortedTransitionDestroysALateDeliveryInsteadOfShowingIt) {
    // A bundle source that answers only when told to.
    struct SlowBundles : IPageBundleSource {
        void LoadFromCacheOrDownload(const std::string& name,
                                     std::function<void(std::shared_ptr<Engine::AssetBundle>)> onLoaded,
                                     std::function<void(const std::string&)>) override {
            asked.push_back(name);
            // Keeping the callback without calling it leaves the load open until the test answers
            // it by hand.
            pending = std::move(onLoaded);
        }
        Strings asked;
        std::function<void(std::shared_ptr<Engine::AssetBundle>)> pending;
    } bundles;
    SceneServices::pageBundles() = &bundles;
    Open("test/pageA");
    // Set after the first page is open: pageA is a plain registered template, while this loader
    // asks the bundle source for its pages.
    manager->SetPrefabSceneLoader(std::make_shared<AppliPrefabSceneLoader>());
    manager->ChangePrefabScene("quest/top", wrapper->GetTransform(), false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(bundles.pending); }));
    // The loader puts "page/" before the page name, so "quest/top" is asked for as
    // "page/quest/top".
    EXPECT_EQ(bundles.asked, (Strings{"page/quest/top"}));
    // Ends the progress at once, although the source still holds the callback of the load.
    manager->AbortSceneTransition();
    EXPECT_FALSE(manager->isProgressing());
    // The bundle arrives late; what it holds must not appear.
    Engine::AssetBundleBuilder builder("page/quest/top");
    // The bundle's content points at pageC, a name that nothing else in this test opens, so
    // finding it would prove that the late delivery was shown.
    builder.AddTemplate("MainContent", "test/pageC");
    auto bytes = builder.Build();
    ASSERT_TRUE(bytes.Ok());
    auto bundle = Engine::AssetBundle::LoadFromMemory(bytes.Value());
    ASSERT_TRUE(bundle);
    bundles.pending(bundle);
    bundle->Unload(true);
    // Gives creation or destruction that is put off to a later frame time to take effect before
    // the check.
    Step(5);
    EXPECT_EQ(Page("pageC"), nullptr);
}

TEST_F(TransitionTest, APageThatNeverArrivesEndsTheWaitThroughTheErrorRoute) {
    // Shortened to keep the test brief; at the step length used here one second is sixty frames.
    PrefabSceneLoader::waitLimitSeconds() = 1.0f;
    std::string timedOut;
    // The handler writes into timedOut by reference, so the string is declared before the route
    // and outlives it.
    auto route = PrefabSceneLoader::onWaitTimedOut().Install(
        [&timedOut](const std::string& name) { timedOut = name; });
    Open("test/pageA");
    // No template is registered under this name, so the page cannot appear and only the wait limit
    // can end the transition.
    manager->ChangePrefabScene("test/missing", wrapper->GetTransform(), false, nullptr);
    // Half the limit: still waiting and nothing reported. The 120 frames allowed next carry the
    // wait well past sixty, so the transition must end through the timeout.
    Step(30);
    EXPECT_TRUE(manager->isProgressing());
    EXPECT_TRUE(timedOut.empty());
    EXPECT_TRUE(Finish(120));
    EXPECT_EQ(timedOut, "test/missing");
    PrefabSceneLoader::waitLimitSeconds() = 60.0f;
}

TEST_F(TransitionTest, TimeWhileTheBundleSourceIsBusyDoesNotCountAgainstTheWait) {
    // A source that never answers; busy (a transfer moving, a retry popup open) until told not.
    struct BusyBundles : IPageBundleSource {
        void LoadFromCacheOrDownload(const std::string&,
                                     std::function<void(std::shared_ptr<Engine::AssetBundle>)>,
                                     std::function<void(const std::string&)>) override {}
        // The loader's wait clock stands still while this is true; the load itself is never
        // answered either way.
        [[nodiscard]] bool IsBusy() const override { return busy; }
        bool busy = true;
    } bundles;
    SceneServices::pageBundles() = &bundles;
    PrefabSceneLoader::waitLimitSeconds() = 1.0f;
    std::string timedOut;
    auto route = PrefabSceneLoader::onWaitTimedOut().Install(
        [&timedOut](const std::string& name) { timedOut = name; });
    Open("test/pageA");
    manager->SetPrefabSceneLoader(std::make_shared<AppliPrefabSceneLoader>());
    manager->ChangePrefabScene("quest/top", wrapper->GetTransform(), false, nullptr);
    // Three times the limit while busy: still waiting.
    Step(180);
    EXPECT_TRUE(manager->isProgressing());
    EXPECT_TRUE(timedOut.empty());
    // Idle again: the limit runs from here.
    bundles.busy = false;
    // Half the limit after going idle. Had the 180 busy frames counted, the timeout would have
    // been reported before now.
    Step(30);
    EXPECT_TRUE(timedOut.empty());
    EXPECT_TRUE(Finish(120));
    EXPECT_EQ(timedOut, "quest/top");
    PrefabSceneLoader::waitLimitSeconds() = 60.0f;
    SceneServices::pageBundles() = nullptr;
}

TEST_F(TransitionTest, APageHostedByNameComesThroughTheBundleSourceOnce) {
    // Answers when told: with the bundle, or an error first and then the bundle (a retry).
    struct HeldBundles : IPageBundleSource {
        void LoadFromCacheOrDownload(const std::string& name,
                                     std::function<void(std::shared_ptr<Engine::AssetBundle>)> onLoaded,
                                     std::function<void(const std::string&)> onError) override {
            asked.push_back(name);
            // Both callbacks are kept, and each new request replaces them, so the test chooses
            // which answer comes, in what order, and whether both do.
            loaded = std::move(onLoaded);
            failed = std::move(onError);
        }
        Strings asked;
        std::function<void(std::shared_ptr<Engine::AssetBundle>)> loaded;
        std::function<void(const std::string&)> failed;
    } bundles;
    SceneServices::pageBundles() = &bundles;
    Engine::AssetBundleBuilder builder("page/tutorial/gacha");
    builder.AddTemplate("MainContent", "test/pageC");
    auto bytes = builder.Build();
    ASSERT_TRUE(bytes.Ok());
    auto bundle = Engine::AssetBundle::LoadFromMemory(bytes.Value());
    ASSERT_TRUE(bundle);

    Open("test/pageA");
    TestPage* host = Page("pageA");
    auto own = std::make_shared<PageParam>();
    own->value = 5;
    std::vector<ISceneRoot*> hosted;
    // Hosting goes straight to the loader and not through the manager: the page is placed under
    // the host's transform, and the callback receives its root.
    AppliPrefabSceneLoader::HostPageByName("tutorial/gacha", host->GetTransform(), own,
                                           [&](ISceneRoot* root) { hosted.push_back(root); });
    // The source is asked within the call itself, but the callback has to wait for the bundle.
    EXPECT_EQ(bundles.asked, (Strings{"page/tutorial/gacha"}));
    EXPECT_TRUE(hosted.empty());
    bundles.loaded(bundle);
    ASSERT_EQ(hosted.size(), 1u);
    auto* page = dynamic_cast<TestPage*>(hosted[0]);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTransform()->Parent(), host->GetTransform());
    ASSERT_TRUE(page->received);
    EXPECT_EQ(page->received->value, 5);

    // An error, then a late success: one answer, no page.
    hosted.clear();
    AppliPrefabSceneLoader::HostPageByName("tutorial/gacha", host->GetTransform(), own,
                                           [&](ISceneRoot* root) { hosted.push_back(root); });
    bundles.failed("timeout");
    bundles.loaded(bundle);
    // The error answers with null, and the success after it is ignored: a single null entry means
    // one callback and no page.
    EXPECT_EQ(hosted, (std::vector<ISceneRoot*>{nullptr}));

    // The host gone before the bundle: nothing placed.
    hosted.clear();
    AppliPrefabSceneLoader::HostPageByName("tutorial/gacha", host->GetTransform(), own,
                                           [&](ISceneRoot* root) { hosted.push_back(root); });
    // Immediate destruction, so the host is already gone when the bundle is delivered in the same
    // frame.
    Engine::Object::DestroyImmediate(host->GetGameObject());
    bundles.loaded(bundle);
    // A vanished host is still answered, with null, so the caller is not left waiting.
    EXPECT_EQ(hosted, (std::vector<ISceneRoot*>{nullptr}));
    bundle->Unload(true);
    SceneServices::pageBundles() = nullptr;
}

TEST(PageBundleName, OnePartNamesUseTheIndexBundle) {
    struct Case {
        const char* page;
        const char* bundle;
    };
    // A name without a slash gets "/index" added, so "mypage" becomes "page/mypage/index"; a name
    // with two parts only gets the prefix.
    for (const Case& c : {Case{"mypage", "page/mypage/index"}, Case{"quest/top", "page/quest/top"},
                          Case{"rehearsal/detail", "page/rehearsal/detail"}})
        EXPECT_EQ(AppliPrefabSceneLoader::BundleName(c.page), c.bundle);
}

namespace {
std::vector<std::string> StackNames(PrefabSceneTransitionController& controller) {
    std::vector<std::string> out;
    controller.sceneStack().Foreach(
        [&](const TransitionParamPtr& p) { out.push_back(p ? p->sceneName : "<none>"); });
    return out;
}
}  // namespace

TEST_F(TransitionTest, BackReplaysTheEntryBelowAndAChangeToAStackedNameCutsBack) {
    auto& controller = *manager->prefabSceneController();
    for (const char* page : {"test/pageA", "test/pageB", "test/pageC"}) {
        manager->ChangePrefabSceneAndPushStack(page, wrapper->GetTransform(), false, nullptr);
        ASSERT_TRUE(Finish());
    }
    EXPECT_EQ(StackNames(controller), (Strings{"test/pageA", "test/pageB", "test/pageC"}));
    manager->BackOrPopPrefabScene();
    ASSERT_TRUE(Finish());
    // Going back drops the top entry and opens the one below it again: pageB had been replaced by
    // pageC, so it has to be made anew.
    EXPECT_EQ(StackNames(controller), (Strings{"test/pageA", "test/pageB"}));
    EXPECT_NE(Page("pageB"), nullptr);
    EXPECT_EQ(Page("pageC"), nullptr);

    // A plain change to a name on the stack cuts it back and pushes nothing.
    manager->ChangePrefabScene("test/pageC", wrapper->GetTransform(), false, nullptr);
    ASSERT_TRUE(Finish());
    // pageA is already the bottom entry, so asking to push it does not put a second one on top:
    // the stack is cut back to that entry.
    manager->ChangePrefabSceneAndPushStack("test/pageA", wrapper->GetTransform(), false, nullptr);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(StackNames(controller), (Strings{"test/pageA"}));
}

TEST_F(TransitionTest, APageDestroyedOutsideATransitionLeavesTheControllersList) {
    Open("test/pageA");
    manager->AddPrefabScene("test/pageB", wrapper->GetTransform(), false, nullptr);
    ASSERT_TRUE(Finish());
    ASSERT_TRUE(manager->prefabSceneController()->canPopScene());
    TestPage* a = Page("pageA");
    Engine::Object::Destroy(Page("pageB")->GetGameObject());
    // Destroy takes effect with the frame, so the controller's list is checked only after a step.
    Step();
    EXPECT_FALSE(manager->prefabSceneController()->canPopScene());
    // Back then goes to the stack, not to a page that is gone; and nothing crashes.
    manager->BackOrPopPrefabScene();
    manager->HidePrefabScenes(HideSceneType::DISABLE);
    // DISABLE deactivates the game object, unlike HIDE_VIEW_ONLY, which leaves it active and
    // scales it to zero.
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
}

TEST_F(TransitionTest, CreatingAPageDuringAnEngineSceneTransitionHoldsItsFadeIn) {
    Engine::SceneManager::RegisterScene("other", [](Engine::Scene&) {});
    // The wrapper and the log live through the engine-scene change.
    Engine::Object::DontDestroyOnLoad(wrapper);
    // The log must survive as well, or its pointer would be left dangling when TearDown and later
    // steps run.
    Engine::Object::DontDestroyOnLoad(log->GetGameObject());
    manager->ChangeScene("other");
    ASSERT_TRUE(manager->isSceneTransitionProgress());
    manager->CreatePrefabScene("test/pageA", wrapper->GetTransform(), nullptr);
    // A page created while the engine scene is changing raises the stop flag, which falls again as
    // the frames go on; only then can the transition be run to its end.
    EXPECT_TRUE(manager->isStopEnable());
    ASSERT_TRUE(RunUntil([&] { return !manager->isStopEnable(); }));
    EXPECT_TRUE(Finish());
    // Idle engine scenes: the flag is never raised.
    manager->CreatePrefabScene("test/pageB", wrapper->GetTransform(), nullptr);
    EXPECT_FALSE(manager->isStopEnable());
    EXPECT_TRUE(Finish());
}

TEST_F(TransitionTest, AHostedPageRunsWithItsOwnRecordButTheHostOwnsTheTransition) {
    Open("test/pageA");
    TestPage* host = Page("pageA");
    auto own = std::make_shared<PageParam>();
    own->value = 3;
    ISceneRoot* hosted = PrefabSceneLoader::HostPage(Engine::TemplateAsset("MainContent", "test/pageC"),
                                                     host->GetTransform(), own, "test/pageC");
    ASSERT_NE(hosted, nullptr);
    auto* hostedPage = dynamic_cast<TestPage*>(hosted);
    ASSERT_TRUE(hostedPage->received);
    EXPECT_EQ(hostedPage->received->value, 3);
    Step();
    auto roots = manager->prefabSceneController()->FindSceneRoots();
    ASSERT_EQ(roots.size(), 1u);
    // The hosted page is a scene root too, but the controller reports only the host, so
    // transitions act on the outer page.
    EXPECT_EQ(roots[0].Get(), static_cast<ISceneRoot*>(host));
    // A history change places the next page beside the host, not inside it, and takes both away.
    ChangePrefabSceneParamWithPath request;
    // No parent is given in the request, so the manager has to find one itself; the last check
    // shows that it takes the host's own parent.
    request.path = "test/pageB";
    request.isPushStack = true;
    manager->ChangePrefabScene(request);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Page("pageA"), nullptr);
    EXPECT_EQ(Page("pageC"), nullptr);
    auto param = std::dynamic_pointer_cast<PrefabSceneTransitionParam>(
        manager->prefabSceneController()->latestTransitionParam);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->nextSceneRootParent.Get(), wrapper->GetTransform());
}

namespace {

// Notes the first release into the page events as "Release" and counts it.
class FakeDownloadState : public IDownloadState {
public:
    explicit FakeDownloadState(EventLog* log) : _log(log) {}
    [[nodiscard]] bool IsDownloading() const override { return false; }
    void ReleaseBeforeCreate() override {
        ++releases;
        // Written into the event list itself, so that comparing the list also fixes the place of
        // the release among the events.
        _log->events.push_back("Release");
    }
    int releases = 0;

private:
    EventLog* _log;
};

// Notes, at its creation, whether the auto-release object still lived.
class ReleaseWatchPage : public PrefabSceneRoot<PageParam> {
public:
    using PrefabSceneRoot<PageParam>::Create;
    void Create(std::shared_ptr<PageParam>) override {
        // An object that is marked for destruction but not yet removed counts as released, as does
        // one whose reference has already become empty.
        autoReleasedAtCreate = !watched || watched->IsDestroyPending();
    }
    static inline Engine::ObjectRef<Engine::GameObject> watched;
    static inline bool autoReleasedAtCreate = false;
};

}  // namespace

TEST_F(TransitionTest, ReleaseStepsRunOnlyForAForcedClearAtTheirPlaces) {
    Engine::Templates::Register("test/watch", [](Engine::GameObject& root) {
        root.SetName("watch");
        root.AddComponent<ReleaseWatchPage>();
    });
    FakeDownloadState downloads(log);
    SceneServices::downloads() = &downloads;
    Open("test/pageA");
    struct Case {
        bool isForceClear;
        Strings events;
        bool autoReleased;
    };
    const Case cases[] = {
        {false,
         {"Request(test/watch,-)", "OutBegin(test/watch,-)", "OutFinish(test/watch,-)",
          "Destory(test/watch,-)", "Create(test/watch,watch)", "InBegin(test/watch,watch)",
          "InFinish(test/watch,watch)", "Finish(test/watch,watch)"},
         false},
        // The first release after the fade-out, before its event; the second before the new
        // page's Create.
        {true,
         {"Request(test/watch,-)", "OutBegin(test/watch,-)", "Release", "OutFinish(test/watch,-)",
          "Destory(test/watch,-)", "Create(test/watch,watch)", "InBegin(test/watch,watch)",
          "InFinish(test/watch,watch)", "Finish(test/watch,watch)"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isForceClear);
        auto* kept = Zelvin::Game::SceneObjectManager::Instance().Create("kept", true);
        ReleaseWatchPage::watched = kept;
        ReleaseWatchPage::autoReleasedAtCreate = false;
        log->events.clear();
        // In the second round the open page is itself "test/watch", so a page is replaced by a new
        // instance of the same template, and the events are still those of a full change.
        manager->ChangePrefabScene("test/watch", wrapper->GetTransform(), c.isForceClear, nullptr);
        ASSERT_TRUE(Finish());
        EXPECT_EQ(log->events, c.events);
        EXPECT_EQ(ReleaseWatchPage::autoReleasedAtCreate, c.autoReleased);
        // After the unforced change the object is still alive and is destroyed by hand, so the
        // next round starts with a fresh one under the same name.
        if (auto* alive = ReleaseWatchPage::watched.Get()) Engine::Object::Destroy(alive);
        Step();
    }
    // One release over both rounds: the forced change releases once, the plain one not at all.
    EXPECT_EQ(downloads.releases, 1);
    ReleaseWatchPage::watched = nullptr;
}
