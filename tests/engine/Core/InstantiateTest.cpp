/*
 * Covers Instantiate in its forms: copying a live object, building from a registered template by
 * name, and building from a template asset in a bundle. Components append their hook calls to a
 * shared journal, so the tests can tell whether Awake ran before or after the surrounding builder
 * finished. The copy tests rely on Destroy being deferred: between the call and the next Step an
 * object still exists but must no longer be copied. The bundle tests follow a parameter block from
 * the asset builder to the template builder that reads it.
 */
#include <gtest/gtest.h>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/TemplateAsset.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "Json/Json.h"
#include "Recorder.h"

using namespace Engine;
using CoreTest::Journal;
using CoreTest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class Instantiating : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // The journal is shared by all tests here, so entries left by an earlier one must go
        // before the first check.
        Journal().clear();
    }
    void TearDown() override {
        Templates::Reset();
        HeadlessApp::TearDown();
    }
    // Returns the entries and empties the journal in one step, so each check sees only what
    // happened since the previous one.
    static Strings Take() { return std::exchange(Journal(), {}); }
};

// Holds a ref that Instantiate remaps into the copy.
struct Linker : Copyable<Linker, Behaviour> {
    ObjectRef<GameObject> target;
    // Called on the copy's component: a target inside the cloned tree is swapped for its
    // counterpart in the copy.
    void RemapReferences(const CloneMap& map) override { map.Remap(target); }
};

// Outer builders add this after making the inner template, so finding it proves that the outer
// builder got past that point.
struct Marker : Behaviour {};

// Records, at Awake, whether the outer builder's later additions are already there.
struct SeesOuter : Behaviour {
    void Awake() override {
        // Looks up through the parents, so it also works when the marker is two levels above.
        bool marked = GetGameObject()->GetComponentInParent<Marker>() != nullptr;
        Journal().push_back(GetGameObject()->Name() + (marked ? ".Awake sees outer" : ".Awake too early"));
    }
};

int ChildCount(const GameObject* go) {
    return go->GetTransform()->ChildCount();
}

}  // namespace

TEST_F(Instantiating, CopyLeavesOutWhatIsBeingDestroyed) {
    auto* cell = GameObject::Create("cell");
    auto* icon = GameObject::Create("icon", cell->GetTransform());
    GameObject::Create("label", cell->GetTransform());
    Object::Destroy(icon);
    GameObject* copy = Instantiate(cell);
    ASSERT_NE(copy, nullptr);
    // Two children went in, but icon is already marked for destruction, so the copy has label
    // alone.
    ASSERT_EQ(ChildCount(copy), 1);
    EXPECT_EQ(copy->GetTransform()->GetChild(0)->GetGameObject()->Name(), "label");
    // Now the original loses icon as well and matches its copy.
    Step();
    EXPECT_EQ(ChildCount(cell), 1);
    EXPECT_EQ(ChildCount(copy), 1);
}

TEST_F(Instantiating, ListThatClearsItsCellsCanCloneOneInTheSameFrame) {
    auto* list = GameObject::Create("list");
    for (const char* name : {"a", "b", "c"}) {
        auto* cell = GameObject::Create(name, list->GetTransform());
        GameObject::Create("icon", cell->GetTransform())->AddComponent<Recorder>();
    }
    // Fetched before the loop, as a list refill would do when it uses its first cell as the
    // pattern.
    GameObject* templateCell = list->GetTransform()->GetChild(0)->GetGameObject();
    // Walking forward by index is correct only because Destroy is deferred: the child count stays
    // 3 throughout. With immediate destruction the indices would shift and cells would be skipped.
    for (int i = 0; i < ChildCount(list); ++i)
        Object::Destroy(list->GetTransform()->GetChild(i)->GetGameObject());
    // The cell itself is going: the copy is refused, not half made.
    EXPECT_EQ(Instantiate(templateCell, list->GetTransform()), nullptr);
    EXPECT_TRUE(log.Contains("is being destroyed"));
    // The list itself is live: its copy has none of the dying cells.
    GameObject* listCopy = Instantiate(list);
    ASSERT_NE(listCopy, nullptr);
    EXPECT_EQ(ChildCount(listCopy), 0);
    Step();
    EXPECT_EQ(ChildCount(list), 0);
}

TEST_F(Instantiating, CopyRightAfterDestroyIsRefusedAndTransformIsNeverDropped) {
    auto* go = GameObject::Create("go");
    Object::Destroy(go);
    EXPECT_EQ(Instantiate(go), nullptr);

    auto* other = GameObject::Create("other");
    // The refusal must leave no pending mark on the Transform, or the copy below would be made
    // without one.
    Object::Destroy(other->GetTransform());  // refused with an error, at once
    EXPECT_TRUE(log.Contains("Can't destroy Transform component of 'other'"));
    EXPECT_FALSE(other->GetTransform()->IsDestroyPending());
    GameObject* copy = Instantiate(other);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetTransform(), nullptr);
    Step();
    EXPECT_NE(other->GetTransform(), nullptr);
}

// A ref to a destroyed object must not come alive again in a copy just because another object now
// sits in the same slot.
TEST_F(Instantiating, StaleRefStaysNullEvenWhenItsSlotWasReusedInsideTheCopy) {
    auto* root = GameObject::Create("root");
    auto* linker = root->AddComponent<Linker>();
    auto* gone = GameObject::Create("gone", root->GetTransform());
    linker->target = gone;
    Object::DestroyImmediate(gone);
    ASSERT_EQ(linker->target.Get(), nullptr);
    // A new object takes the freed slot (the slot list is reused last-in first-out).
    auto* newcomer = GameObject::Create("newcomer", root->GetTransform());
    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    // A remap that matched by slot alone would find newcomer here and point the copied ref at
    // newcomer's copy.
    EXPECT_EQ(copied->target.Get(), nullptr);
    EXPECT_EQ(linker->target.Get(), nullptr);
    // A live ref into the subtree still points at the copy.
    linker->target = newcomer;
    // gone has been destroyed, so newcomer is the only child and its copy is child 0.
    GameObject* second = Instantiate(root);
    EXPECT_EQ(second->GetComponent<Linker>()->target.Get(),
              second->GetTransform()->GetChild(0)->GetGameObject());
}

// Hooks of a template built inside another builder are held back until the outermost Instantiate
// has its whole tree. Each outer builder adds Marker last, so an Awake that ran too soon would
// write "Awake too early".
TEST_F(Instantiating, NestedTemplateHooksWaitForTheOutermostTree) {
    Templates::Register("inner", [](GameObject& root) { root.AddComponent<SeesOuter>(); });
    struct Case {
        const char* name;
        std::function<void(GameObject& root)> outer;
    };
    const Case cases[] = {
        {"under a parent given to Instantiate",
         [](GameObject& root) {
             Instantiate("inner", root.GetTransform());
             root.AddComponent<Marker>();
         }},
        {"made as a root and parented afterwards",
         [](GameObject& root) {
             // At this moment inner has no parent and looks like a finished tree of its own; its
             // hooks must still wait because the outer builder is running.
             GameObject* inner = Instantiate("inner");
             inner->GetTransform()->SetParent(root.GetTransform(), false);
             root.AddComponent<Marker>();
         }},
        {"two levels deep",
         [](GameObject& root) {
             // The middle builder returns before the outer one does, so the end of a nested build
             // must not release the hooks.
             Templates::Register("middle", [](GameObject& mid) { Instantiate("inner", mid.GetTransform()); });
             Instantiate("middle", root.GetTransform());
             root.AddComponent<Marker>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Templates::Register("outer", c.outer);
        GameObject* outer = Instantiate("outer");
        ASSERT_NE(outer, nullptr);
        // Exactly one entry also shows that Awake ran once and was not repeated as each level
        // finished.
        EXPECT_EQ(Take(), (Strings{"inner(Clone).Awake sees outer"}));
        Object::DestroyImmediate(outer);
    }
}

TEST_F(Instantiating, TemplateMadeByASceneBuilderWaitsForTheScene) {
    Templates::Register("inner", [](GameObject& root) { root.AddComponent<SeesOuter>(); });
    SceneManager::RegisterScene("page", [](Scene&) {
        auto* root = GameObject::Create("root");
        Instantiate("inner", root->GetTransform());
        root->AddComponent<Marker>();
        // Hooks of plain objects made by the builder wait too.
        GameObject::Create("plain")->AddComponent<Recorder>();
        // Outside a builder AddComponent runs Awake and OnEnable at once; here both are held until
        // the scene is built.
        EXPECT_TRUE(Journal().empty());
    });
    SceneManager::LoadScene("page");
    Step();
    Strings journal = Take();
    // At least three, because the same Step may already have added later hooks of plain; only the
    // first entries are fixed.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[0], "inner(Clone).Awake sees outer");
    EXPECT_EQ(journal[1], "plain.Awake");
    EXPECT_EQ(journal[2], "plain.OnEnable");
}

TEST_F(Instantiating, BuilderThatThrowsAnythingLeavesNothingBehind) {
    Templates::Register("bad", [](GameObject& root) {
        // The child exists before the throw, so cleaning up has to remove a half-built tree and
        // not just an empty root.
        GameObject::Create("part", root.GetTransform());
        throw 7;
    });
    auto before = SceneManager::GetActiveScene()->RootCount();
    EXPECT_EQ(Instantiate("bad"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), before);
    EXPECT_TRUE(log.Contains("unknown exception (in the builder of template 'bad')"));
}

// The block is visible only while its own asset is being built: a nested build by name must see an
// empty one, and nothing may remain afterwards.
TEST_F(Instantiating, ABuilderReadsTheParameterBlockOfTheAssetItBuilds) {
    std::vector<std::string> seen;
    Templates::Register("story/map", [&seen](GameObject& root) {
        seen.push_back(Templates::CurrentParameters());
        // A nested build by name sees no block of its own.
        if (root.GetTransform()->Parent() == nullptr) Instantiate("story/pin", root.GetTransform());
    });
    Templates::Register("story/pin",
                        [&seen](GameObject&) { seen.push_back("pin:" + Templates::CurrentParameters()); });

    AssetBundleBuilder builder("page/event/map");
    builder.AddTemplate("MainContent", "story/map", R"({"episodes":[101,102],"look":"night"})");
    // Same template without a block, which must read as an empty string and not as the block of
    // the build before it.
    builder.AddTemplate("Plain", "story/map");
    auto bytes = builder.Build();
    ASSERT_TRUE(bytes);
    auto bundle = AssetBundle::LoadFromMemory(bytes.Value());
    ASSERT_TRUE(bundle);
    auto withBlock = bundle->LoadAsset<TemplateAsset>("MainContent");
    auto plain = bundle->LoadAsset<TemplateAsset>("Plain");
    ASSERT_TRUE(withBlock && plain);
    // Compared as parsed JSON, so spacing or key order in the stored text does not matter.
    EXPECT_EQ(Json::parse(withBlock->Parameters()), Json::parse(R"({"episodes":[101,102],"look":"night"})"));
    EXPECT_TRUE(plain->Parameters().empty());

    ASSERT_NE(Instantiate(*withBlock), nullptr);
    ASSERT_NE(Instantiate(*plain), nullptr);
    // Two entries for each build: the first map sees its block and its pin sees none, then the
    // plain map and its pin both see none.
    EXPECT_EQ(seen, (std::vector<std::string>{withBlock->Parameters(), "pin:", "", "pin:"}));
    EXPECT_TRUE(Templates::CurrentParameters().empty());
    bundle->Unload(true);
}

TEST_F(Instantiating, AParameterBlockThatIsNotAnObjectIsRefusedWhenTheBundleIsBuilt) {
    // The first and last are valid JSON but not objects; the middle one opens like an object but
    // does not parse.
    for (const char* block : {"[1,2]", "{not json", "42"}) {
        AssetBundleBuilder builder("page/bad");
        builder.AddTemplate("MainContent", "story/map", block);
        // AddTemplate accepts the block without a report; the error comes out of Build.
        auto bytes = builder.Build();
        ASSERT_FALSE(bytes) << block;
        EXPECT_EQ(bytes.GetError().Code<AssetBundleBuildError>(), AssetBundleBuildError::BadParameters)
            << block;
    }
}
