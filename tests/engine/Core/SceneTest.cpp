/*
 * Checks when scenes load and unload, what survives a change of scene, and how objects are found.
 * The fixture registers three scenes, each building a recorder "-a" and a bare object "-b". Loads
 * take effect in the next Step, so the tests make a request, step and then look. Hook order is
 * read from the shared journal, which SetUp clears, and scene handles are held past the life of
 * their scenes.
 */
#include <gtest/gtest.h>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "Recorder.h"

using namespace Engine;
using CoreTest::Journal;
using CoreTest::Recorder;

namespace {

class Scenes : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Journal().clear();
        for (std::string name : {"boot", "title", "overlay"}) {
            // The name is captured by value because the builder runs on a later load, when the
            // loop variable is gone.
            SceneManager::RegisterScene(name, [name](Scene&) {
                GameObject::Create(name + "-a")->AddComponent<Recorder>();
                GameObject::Create(name + "-b");
            });
        }
    }
    static std::vector<std::string> RootNames(SceneRef scene) {
        std::vector<std::string> names;
        for (auto* go : scene->GetRootGameObjects())
            names.push_back(go->Name());
        return names;
    }
};

}  // namespace

TEST_F(Scenes, LoadHappensNextFrameAndSingleModeKeepsOnlyKeepAlive) {
    SceneManager::LoadScene("boot");
    EXPECT_EQ(GameObject::Find("boot-a"), nullptr);
    Step();
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "boot");
    EXPECT_EQ(RootNames(SceneManager::GetActiveScene()), (std::vector<std::string>{"boot-a", "boot-b"}));
    // Takes boot-b out of the scene about to be replaced; boot-a stays behind as the
    // counterexample.
    Object::DontDestroyOnLoad(GameObject::Find("boot-b"));

    Journal().clear();
    auto op = SceneManager::LoadSceneAsync("title");
    EXPECT_FALSE(op.IsDone());
    Step();
    EXPECT_TRUE(op.IsDone());
    // Counts title alone: the object kept alive does not add a scene to the count.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "title");
    EXPECT_EQ(GameObject::Find("boot-a"), nullptr);
    EXPECT_NE(GameObject::Find("boot-b"), nullptr);
    // The old scene's objects are torn down before the new scene's are awakened.
    std::vector<std::string> expected{"boot-a.OnDisable",  "boot-a.OnDestroy", "title-a.Awake",
                                      "title-a.OnEnable",  "title-a.Start",    "title-a.Update",
                                      "title-a.LateUpdate"};
    // The swap comes before the frame's updates, so boot-a gets no last Update, while title-a runs
    // from Awake to LateUpdate within the one Step.
    EXPECT_EQ(Journal(), expected);
}

// Every way of getting a scene hands out a handle: kept across a single-mode load that frees
// the scene, each reads as not loaded (a kept Scene* was a use after free here).
TEST_F(Scenes, ScenesKeptAcrossASingleLoadReadAsUnloaded) {
    SceneManager::LoadScene("boot");
    Step();
    GameObject* root = GameObject::Find("boot-a");
    ASSERT_NE(root, nullptr);
    const SceneRef kept[] = {SceneManager::GetActiveScene(), SceneManager::GetSceneByName("boot"),
                             SceneManager::GetSceneAt(0), root->GetScene()};
    for (const SceneRef& ref : kept)
        ASSERT_TRUE(ref.IsLoaded());
    // Read while the scene is loaded, so that the later lookup uses a number that was once valid.
    const int handle = kept[0].Handle();
    SceneManager::LoadScene("title");
    Step();
    for (const SceneRef& ref : kept) {
        EXPECT_FALSE(ref.IsLoaded());
        EXPECT_EQ(ref.Get(), nullptr);
    }
    EXPECT_FALSE(SceneManager::GetSceneByHandle(handle).IsLoaded());
    // A stale handle is turned down through the return value, and title stays active.
    EXPECT_FALSE(SceneManager::SetActiveScene(kept[0]));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "title");
}

TEST_F(Scenes, AdditiveLoadAndUnloadByName) {
    SceneManager::LoadScene("boot");
    // Both requests wait for the same Step and run in the order made: boot replaces what was
    // there, then overlay joins it without becoming the active scene.
    SceneManager::LoadScene("overlay", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "boot");
    EXPECT_NE(GameObject::Find("overlay-a"), nullptr);
    auto op = SceneManager::UnloadSceneAsync("overlay");
    Step();
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(GameObject::Find("overlay-a"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsReportedAndOperationStillCompletes) {
    auto op = SceneManager::LoadSceneAsync("nowhere");
    bool completed = false;
    op.OnCompleted([&] { completed = true; });
    // A failed load must complete as well, or code waiting on the operation would never go on.
    Step();
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log.Contains("nowhere"));
}

TEST_F(Scenes, FindByNamePathAndTagSkipsInactive) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root->GetTransform());
    auto* leaf = GameObject::Create("Leaf", mid->GetTransform());
    leaf->SetTag("ContentWrapper");
    EXPECT_EQ(GameObject::Find("Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("/Root/Mid"), mid);
    // A bare name matches at any depth, but a path has to begin at a root, so "Mid/Leaf" finds
    // nothing while "Root/Mid/Leaf" does.
    EXPECT_EQ(GameObject::Find("Mid/Leaf"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("ContentWrapper"), leaf);
    mid->SetActive(false);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("ContentWrapper"), nullptr);
    // Searching from a transform goes by structure and still finds children under the inactive
    // Mid, unlike the global lookups above.
    EXPECT_EQ(root->GetTransform()->Find("Mid/Leaf"), leaf->GetTransform());
}

TEST_F(Scenes, FindObjectsOfTypeCoversScenesAndInterfacesInCreationOrder) {
    // Has no engine base class, so a match depends on what the component is at run time.
    struct IPageEvent {
        virtual ~IPageEvent() = default;
    };
    struct Listener : Behaviour, IPageEvent {};
    SceneManager::LoadScene("boot");
    Step();
    auto* keep = GameObject::Create("keep");
    auto* a = keep->AddComponent<Listener>();
    Object::DontDestroyOnLoad(keep);
    auto* b = GameObject::Create("b")->AddComponent<Listener>();
    auto* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Listener>();
    hidden->SetActive(false);
    auto found = FindObjectsOfType<IPageEvent>();
    // The listener on the inactive object is left out. The one moved by DontDestroyOnLoad still
    // comes first, so the order follows creation and not the scene an object is in.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], static_cast<IPageEvent*>(a));
    EXPECT_EQ(found[1], static_cast<IPageEvent*>(b));
    EXPECT_EQ(FindObjectOfType<Listener>(), a);
    Object::Destroy(a->GetGameObject());
    // Destroy removes the object from searches at once, before any Step.
    EXPECT_EQ(FindObjectsOfType<IPageEvent>().size(), 1u);
}

TEST_F(Scenes, SceneRefReadsNullAfterUnloadAndDestroyHooksSeeItUnloading) {
    struct Watcher : Behaviour {
        bool* sawLoaded = nullptr;
        // The arrow goes through the handle to the scene itself, which must still be reachable
        // during teardown but already report that it is not loaded.
        void OnDestroy() override { *sawLoaded = GetGameObject()->GetScene()->IsLoaded(); }
    };
    // Outlives the test: the second load's watcher is destroyed at tear-down.
    static bool sawLoaded;
    // Starts as true, so a false afterwards proves that the hook ran.
    sawLoaded = true;
    SceneManager::RegisterScene(
        "watched", [](Scene&) { GameObject::Create("w")->AddComponent<Watcher>()->sawLoaded = &sawLoaded; });
    SceneManager::LoadScene("watched", LoadSceneMode::Additive);
    Step();
    SceneRef ref = SceneManager::GetSceneByName("watched");
    ASSERT_TRUE(ref.IsLoaded());
    EXPECT_EQ(ref->Name(), "watched");
    (void)SceneManager::UnloadSceneAsync("watched");
    Step();
    EXPECT_FALSE(ref.IsLoaded());
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(sawLoaded);
    // Loading it again makes a new scene: the old ref stays stale.
    SceneManager::LoadScene("watched", LoadSceneMode::Additive);
    Step();
    EXPECT_FALSE(ref.IsLoaded());
    EXPECT_TRUE(SceneRef(SceneManager::GetSceneByName("watched")).IsLoaded());
}
