/*
 * Checks three ways of sharing objects: a plain Singleton built on first use, a SingletonFixture
 * that lives as a component on a scene object, and SceneObjectManager's registry of objects by
 * identifier. A short test of ObjectContainer sits between them. The shared instances are static,
 * so the Singletons fixture clears the registry around each test and Counter after it. After
 * destroying something, the tests step the app before they look for what is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "RootCount.h"
#include "app/MainThreadDelegator.h"
#include "app/ObjectContainer.h"
#include "app/SceneObjectManager.h"
#include "app/Singleton.h"
#include "app/SingletonFixture.h"

using Zelvin::Game::SceneObjectManager;
using Zelvin::Util::ObjectContainer;
using Zelvin::Util::Singleton;
using Zelvin::Util::SingletonFixture;

namespace SingletonTest {

class Counter : public Singleton<Counter> {
public:
    // Tells instances apart: the test writes 7 into the first, so reading 0 later means a new
    // object.
    int value = 0;
};

class Overlay : public SingletonFixture<Overlay> {
public:
    int awakeCount = 0;

protected:
    // The base runs first because it decides whether this component is a surplus one. A surplus
    // component leaves before the count, so set-up meant for the real instance belongs after the
    // check.
    void Awake() override {
        SingletonFixture::Awake();
        if (IsDestroyPending()) return;
        ++awakeCount;
    }
};

// Must come from its template: never built empty.
class Bar : public SingletonFixture<Bar> {
public:
    // With this false, Instance() answers null while no Bar is loaded, so callers have to check
    // the result.
    static constexpr bool CREATE_IF_MISSING = false;
    Engine::ObjectRef<Engine::GameObject> status;
};

}  // namespace SingletonTest

using namespace SingletonTest;

namespace {

class Singletons : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        SceneObjectManager::Reset();
    }
    // The registry and Counter are cleared while the app is still up, so nothing they hold reaches
    // the next test.
    void TearDown() override {
        SceneObjectManager::Reset();
        Counter::Reset();
        HeadlessApp::TearDown();
    }
};

}  // namespace

TEST_F(Singletons, PlainInstanceIsBuiltOnceAndAFreshOneAfterAReset) {
    Counter& first = Counter::Instance();
    first.value = 7;
    EXPECT_EQ(&Counter::Instance(), &first);
    Counter::SetInstance(nullptr);
    EXPECT_FALSE(Counter::HasInstance());
    // Compares the value and not the address, since a new object may be placed where the old one
    // was. The reference first is not used again after the reset.
    EXPECT_EQ(Counter::Instance().value, 0);
}

TEST_F(Singletons, FixtureCreatesOneObjectNamedAfterTheTypeAndKeepsItAcrossSceneLoads) {
    EXPECT_FALSE(Overlay::Exists());
    Overlay* overlay = Overlay::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetGameObject()->Name(), "Overlay");
    EXPECT_EQ(Overlay::Instance(), overlay);
    EXPECT_EQ(overlay->awakeCount, 1);
    EXPECT_EQ(AppTest::CountRootsNamed("Overlay"), 1);
    // The object gets the bare type name: neither SingletonTest:: nor Zelvin::Game:: appears in
    // it.
    EXPECT_EQ(Zelvin::Game::MainThreadDelegator::Instance()->GetGameObject()->Name(), "MainThreadDelegator");

    // The new scene is empty, so an Overlay found after the load must be the one that was kept.
    Engine::SceneManager::RegisterScene("next", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("next");
    Step(2);
    EXPECT_EQ(Overlay::Instance(), overlay);
    EXPECT_EQ(AppTest::CountRootsNamed("Overlay"), 1);
}

TEST_F(Singletons, ALaterComponentOfTheTypeDestroysItselfButNotItsObject) {
    Overlay* first = Overlay::Instance();
    auto* host = Engine::GameObject::Create("host");
    Overlay* second = host->AddComponent<Overlay>();
    // The raw pointer cannot be tested once its component is destroyed; the ObjectRef turns false
    // instead.
    Engine::ObjectRef<Overlay> secondRef(second);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_NE(Engine::GameObject::Find("host"), nullptr);
    EXPECT_EQ(Overlay::Instance(), first);
}

TEST_F(Singletons, AfterDestoryInstanceTheLoadedComponentIsFoundAgain) {
    Overlay* overlay = Overlay::Instance();
    // Only forgets the instance. The component stays loaded, so the next Instance() finds it in
    // the scene and makes no second object.
    Overlay::DestoryInstance();
    EXPECT_FALSE(Overlay::Exists());
    EXPECT_EQ(Overlay::Instance(), overlay);
    EXPECT_EQ(AppTest::CountRootsNamed("Overlay"), 1);
}

TEST_F(Singletons, ADestroyedInstanceCountsAsNone) {
    Overlay* overlay = Overlay::Instance();
    Engine::Object::Destroy(overlay->GetGameObject());
    Step();
    EXPECT_FALSE(Overlay::Exists());
    EXPECT_NE(Overlay::Instance(), nullptr);
    EXPECT_EQ(AppTest::CountRootsNamed("Overlay"), 1);
}

TEST_F(Singletons, ATemplateBoundFixtureAnswersNoneUntilItsTemplateIsLoaded) {
    EXPECT_EQ(Bar::Instance(), nullptr);
    EXPECT_EQ(AppTest::CountRootsNamed("Bar"), 0);

    Engine::Templates::Register("bar", [](Engine::GameObject& root) {
        auto* status = Engine::GameObject::Create("status", root.GetTransform());
        root.AddComponent<Bar>()->status = status->Ref();
    });
    auto* go = Engine::Instantiate("bar");
    ASSERT_NE(go, nullptr);
    // Asks again after the null answer above: an earlier miss is not remembered.
    Bar* bar = Bar::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->status);
}

TEST(ObjectContainer, KeepsInsertionOrderWithoutDuplicates) {
    ObjectContainer<std::string> container;
    container.Add("A");
    container.Add("B");
    container.Add("A");
    EXPECT_EQ(container.objects(), (std::vector<std::string>{"A", "B"}));
    container.Remove("A");
    EXPECT_EQ(container.objects(), (std::vector<std::string>{"B"}));
    // Removing a value that is not held changes nothing.
    container.Remove("C");
    EXPECT_EQ(container.objects(), (std::vector<std::string>{"B"}));
    container.clear();
    EXPECT_TRUE(container.objects().empty());
}

TEST_F(Singletons, RegistryNumbersUnnamedEntriesWithoutReusingANumberAfterARemoval) {
    auto& registry = SceneObjectManager::Instance();
    // The second argument marks the object for AutoRelease. Without a third, the registry uses a
    // number as the identifier, starting at "0".
    auto* a = registry.Create("a", true);
    auto* b = registry.Create("b", false);
    EXPECT_EQ(registry.Find("0"), a);
    EXPECT_EQ(registry.Find("1"), b);

    // "0" goes with the release; the next unnamed entry must not collide with the live "1".
    registry.AutoRelease();
    Step();
    EXPECT_EQ(registry.Find("0"), nullptr);
    auto* c = registry.Create("c", true);
    // One entry is left after the release, so a number taken from the count would be "1" again and
    // c would not be registered. A count of two shows that c got a number of its own.
    EXPECT_EQ(registry.Count(), 2u);
    EXPECT_EQ(registry.Find("1"), b);
    EXPECT_EQ(registry.FindByName("c"), c);
    registry.AutoRelease();
    Step();
    EXPECT_EQ(Engine::GameObject::Find("c"), nullptr);
}

TEST_F(Singletons, RegistryIgnoresATakenIdentifierAndFindsByName) {
    auto& registry = SceneObjectManager::Instance();
    auto* first = registry.Create("same", false, "page");
    // A taken identifier stops only the registration. The object is still created and returned,
    // and the registry will not release it.
    auto* second = registry.Create("same", false, "page");
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(registry.Find("page"), first);
    EXPECT_EQ(registry.Count(), 1u);
    EXPECT_NE(Engine::GameObject::Find("same"), nullptr);  // the unregistered object is left alone
    EXPECT_EQ(registry.Find("absent"), nullptr);
    EXPECT_EQ(registry.FindByName("absent"), nullptr);

    registry.Create("named", false, "x");
    Engine::Object::Destroy(first);
    Step();
    // second is still alive under the name "same", but FindByName looks only at registered
    // objects, and the registered one is dead.
    EXPECT_EQ(registry.FindByName("same"), nullptr);
    EXPECT_NE(registry.FindByName("named"), nullptr);
}

TEST_F(Singletons, AutoReleaseDestroysMarkedObjectsKeepsOthersAndDropsDeadEntries) {
    auto& registry = SceneObjectManager::Instance();
    auto* keep = registry.Create("keep", false, "keep");
    auto* release = registry.Create("release", true, "release");
    auto* gone = registry.Create("gone", false, "gone");
    Engine::ObjectRef<Engine::GameObject> releaseRef(release);
    // Destroyed without telling the registry, so AutoRelease meets an entry whose object no longer
    // exists.
    Engine::Object::Destroy(gone);
    Step();
    registry.AutoRelease();
    Step();
    EXPECT_FALSE(releaseRef);
    EXPECT_EQ(registry.Find("keep"), keep);
    EXPECT_EQ(registry.Count(), 1u);
    // The dropped identifiers are free again.
    auto* again = registry.Create("again", false, "gone");
    EXPECT_EQ(registry.Find("gone"), again);
}
