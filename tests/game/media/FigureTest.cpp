/*
 * Checks how MarrowGenerator dresses a figure and how SkeletonAnimationController plays, skips and
 * ends its motions, using a small skeleton and plain textures built in memory. The fixture
 * replaces the bundle loader with one that answers inside the call, so dressing takes no frames
 * and the tests can count steps exactly. Generator, controller and figure share one game object. A
 * test usually calls Dress first, starts a motion with a counting callback, and then steps the app
 * at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/Material.h"
#include "Assets/Shader.h"
#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "Input/Input.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "Time/Time.h"
#include "UI/MeshRenderer.h"
#include "media/MarrowGenerator.h"
#include "media/SkeletonAnimationController.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;

// The atlas has two pages, one for the character and one for the quest prop, and deliberately no
// skill material. The durations set the frame counts below: "12_wait_1" lasts 1.0 s, or 60 frames,
// and "10_walk" lasts 0.5 s, so a two-second loop plays it four times.
constexpr const char* FIGURE = R"({
  "skeleton": {"name": "quest_sda_1"},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 40}, {"name": "head", "parent": "body", "y": 50}],
  "slots": [
    {"name": "body", "bone": "body", "color": "FF88AAFF", "attachment": "body"},
    {"name": "head", "bone": "head", "color": "FFE0C0FF", "attachment": "head"},
    {"name": "prop", "bone": "root", "attachment": "prop"}
  ],
  "skins": [{"name": "default", "attachments": {
    "body": {"body": {"width": 40, "height": 60}}, "head": {"head": {"width": 40, "height": 40}},
    "prop": {"prop": {"width": 20, "height": 20}}}}],
  "atlases": [{"name": "quest_sda_1_atlas",
    "pages": [{"material": "chara_Material", "width": 64, "height": 64},
              {"material": "quest_Material", "width": 32, "height": 32}],
    "regions": [{"name": "body", "page": 0, "width": 32, "height": 48}, {"name": "head", "page": 0, "y": 48, "width": 16, "height": 16},
                {"name": "prop", "page": 1}]}],
  "animations": {
    "00_reset": {"duration": 0},
    "12_wait_1": {"duration": 1.0, "bones": {"head": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 20}]}}},
    "10_walk": {"duration": 0.5, "bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 0.5, "x": 5}]}}}
  }
})";

// Copies the characters without a terminating zero, so the asset holds just the JSON text.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Fills the texture with one colour, so a single pixel tells which bundle it came from. The asset
// is named after the last path segment: "partial/textures/sd/quest/main/3" gives "3". For a name
// without a slash, rfind returns npos, adding 1 wraps to 0, and the whole name is kept.
std::shared_ptr<Engine::AssetBundle> TextureBundle(const std::string& name, Engine::Color32 colour) {
    Engine::Texture2D texture(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture.SetPixel32(x, y, colour);
    Engine::AssetBundleBuilder builder(name);
    builder.AddTexture(name.substr(name.rfind('/') + 1), texture);
    return Engine::AssetBundle::LoadFromMemory(builder.Build().Value());
}

class FigureTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Engine::Input::Reset();
        Engine::AssetBundleBuilder skeleton("partial/marrow/skeleton_data_asset/quest_sda_1");
        skeleton.AddSkeletonData("quest_sda_1", Bytes(FIGURE));
        bundles["partial/marrow/skeleton_data_asset/quest_sda_1"] =
            Engine::AssetBundle::LoadFromMemory(skeleton.Build().Value());
        bundles["partial/textures/sd/character/1001001"] =
            TextureBundle("partial/textures/sd/character/1001001", {255, 0, 0, 255});
        bundles["partial/textures/sd/quest/main/3"] =
            TextureBundle("partial/textures/sd/quest/main/3", {0, 0, 255, 255});
        bundles["partial/textures/sd/skill/1"] =
            TextureBundle("partial/textures/sd/skill/1", {0, 255, 0, 255});
        // Stands in for the real loading and answers before it returns, which is why Dress can
        // check its callbacks at once.
        MarrowGenerator::SetBundleLoader(
            [this](const std::vector<std::string>& names, auto onFinish, auto onError) {
                requested.push_back(names);
                MarrowGenerator::Bundles found;
                for (const auto& n : names) {
                    auto it = bundles.find(n);
                    // The first missing name ends the request with an error, so a partial set of
                    // bundles is never delivered. The path goes into the message for the failure
                    // test to find.
                    if (it == bundles.end()) return onError("Error404: " + n);
                    found[n] = it->second;
                }
                onFinish(found);
            });
        // Nothing passes the figure to the generator or the controller, so the three components
        // have to sit on the same object.
        auto* go = Engine::GameObject::Create("SdChara");
        figure = go->AddComponent<Platform::Skeleton::SkeletonAnimation>();
        generator = go->AddComponent<MarrowGenerator>();
        controller = go->AddComponent<SkeletonAnimationController>();
    }
    void TearDown() override {
        // The loader lambda captures this fixture; left in place, the static hook would point to a
        // destroyed object in the next test.
        MarrowGenerator::SetBundleLoader({});
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::Input::Reset();
        HeadlessApp::TearDown();
    }

    // Skeleton data, then the textures, as the practice stage dresses a figure.
    void Dress() {
        int done = 0;
        generator->SetSkeletonDataAsset(QuestType::MAIN, 1, 0, [&] { ++done; });
        generator->Initialize(1, 3, 1, QuestType::MAIN, [&] { ++done; });
        // Both callbacks must have run inside their calls. A failed assertion leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(done, 2);
    }
    // Queues a press and a release at the same point. Queued events take effect when frames run,
    // so tests step the app after a tap.
    static void Tap() {
        Engine::InputEvent down;
        down.kind = Engine::InputEvent::Kind::MouseDown;
        down.position = {100.0f, 100.0f};
        Engine::Input::QueueEvent(down);
        Engine::InputEvent up = down;
        up.kind = Engine::InputEvent::Kind::MouseUp;
        Engine::Input::QueueEvent(up);
    }

    // What the loader can find, by bundle name. A test erases an entry to make its load fail.
    std::map<std::string, std::shared_ptr<Engine::AssetBundle>> bundles;
    // One entry per loader call: after Dress, index 0 holds the skeleton request and index 1 the
    // texture request.
    std::vector<std::vector<std::string>> requested;
    Platform::Skeleton::SkeletonAnimation* figure = nullptr;
    MarrowGenerator* generator = nullptr;
    SkeletonAnimationController* controller = nullptr;
};

TEST_F(FigureTest, GeneratorDressesTheAtlasMaterialsOfEachRoleAndSetsTheOrder) {
    Dress();
    ASSERT_TRUE(figure->IsValid());
    EXPECT_EQ(figure->skeletonDataAsset->Name(), "quest_sda_1");
    // The three textures are asked for together in one request, so dressing makes two requests in
    // total.
    ASSERT_EQ(requested.size(), 2u);
    EXPECT_EQ(requested[1],
              (std::vector<std::string>{"partial/textures/sd/character/1001001",
                                        "partial/textures/sd/quest/main/3", "partial/textures/sd/skill/1"}));
    // The atlas has no skill material: the skill texture is loaded and ignored.
    const auto& materials = figure->skeletonDataAsset->atlasAssets.at(0)->materials;
    ASSERT_EQ(figure->CustomMaterialOverride().Count(), 2u);
    auto chara = figure->CustomMaterialOverride().Resolve(materials[0]);
    auto quest = figure->CustomMaterialOverride().Resolve(materials[1]);
    // Resolve must give a different material from the one passed in; this shows that an override
    // exists before its texture is checked.
    ASSERT_NE(chara, materials[0]);
    EXPECT_EQ(chara->Name(), "chara_Material");
    EXPECT_EQ(chara->MainTexture()->Name(), "chara");
    EXPECT_EQ(chara->MainTexture()->GetPixel32(0, 0), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(quest->MainTexture()->Name(), "quest");
    EXPECT_EQ(chara->GetShader()->Name(), MarrowGenerator::DEFAULT_SHADER);
    EXPECT_EQ(materials[0]->MainTexture(), nullptr) << "the atlas material itself stays untouched";
    const auto& mesh = figure->meshRenderer()->mesh;
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    // The mesh has to carry the override materials, in the order of the atlas pages, or the figure
    // would be drawn without its textures.
    EXPECT_EQ(mesh.subMeshes[0].material, chara);
    EXPECT_EQ(mesh.subMeshes[1].material, quest);

    generator->SetOrderInLayer(2);
    // This overload sets the layer name and must leave the number from the call above as it is.
    generator->SetOrderInLayer(std::string("TutorialMask"));
    EXPECT_EQ(figure->meshRenderer()->sortingOrder, 2);
    EXPECT_EQ(figure->meshRenderer()->sortingLayerName, "TutorialMask");
}

TEST_F(FigureTest, FailedTextureBundleCallsTheFailurePathNotTheCallback) {
    generator->SetSkeletonDataAsset(QuestType::MAIN, 1, 0, {});
    // With one of three textures missing, none is applied: the character and skill bundles are
    // still there, yet no override is made.
    bundles.erase("partial/textures/sd/quest/main/3");
    int done = 0;
    std::vector<std::string> failures;
    generator->Initialize(
        1, 3, 1, QuestType::MAIN, [&] { ++done; }, [&](const std::string& e) { failures.push_back(e); });
    EXPECT_EQ(done, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("partial/textures/sd/quest/main/3"), std::string::npos);
    EXPECT_EQ(figure->CustomMaterialOverride().Count(), 0u);

    // No stage textures for this quest type; without a failure path the log says so.
    generator->Initialize(1, 3, 1, QuestType::BIRTHDAY_EVENT, [&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    // A missing skeleton data bundle leaves the figure as it was.
    failures.clear();
    // The map holds no skeleton bundle for this quest type, so the loader reports an error and the
    // skeleton set at the start stays in use.
    generator->SetSkeletonDataAsset(
        QuestType::DAILY, 1, 0, [&] { ++done; }, [&](const std::string& e) { failures.push_back(e); });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(figure->IsValid());
}

TEST_F(FigureTest, RehearsalTexturesComeFromThePageOrTheEventFolder) {
    // With a first number of zero the path is the shared page folder and ends in the second number
    // alone. A non-zero one, such as 7, appears in both the folder and the file name.
    EXPECT_EQ(MarrowGenerator::RehearsalTexturePath(0, 4),
              "partial/textures/page/rehearsal/rehearsal_motion_4");
    EXPECT_EQ(MarrowGenerator::RehearsalTexturePath(7, 4),
              "partial/page/event/story7/textures/rehearsal/rehearsal_motion_7_4");
}

TEST_F(FigureTest, PlayOnceCallsBackAtTheEndOnceAndFollowsTheTimeScale) {
    Dress();
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.0f) << "no figure known before the first start";
    // At scale 1 the one-second motion needs 60 frames, at scale 2 it needs 30.
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        int calls = 0;
        controller->AnimationStart(
            1, "12_wait_1", [&] { ++calls; }, false);
        // Set after the start, so the speed has to act on a motion that is already playing.
        controller->SetAnimationSpeed(scale);
        // Track 0 holds the reset pose while the motion itself plays on track 1.
        EXPECT_EQ(std::string(figure->state()->GetCurrent(0)->AnimationName()), "00_reset");
        EXPECT_EQ(std::string(figure->state()->GetCurrent(1)->AnimationName()), "12_wait_1");
        int frames = 0;
        // The limit of 200 frames ends the loop if the callback never comes.
        while (calls == 0 && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, static_cast<int>(60 / scale));
        // Runs well past the length of the motion to show that its end is reported once.
        Step(100);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(FigureTest, TapSkipsOnlyWhenAllowedAndTheEndThenStaysQuiet) {
    Dress();
    int calls = 0;
    controller->AnimationStart(
        1, "12_wait_1", [&] { ++calls; }, false);
    Step(5);
    Tap();
    Step(2);
    // The direct call obeys the same flag as the tap: with skipping disallowed, neither ends the
    // wait.
    controller->SkipAnimation();
    EXPECT_EQ(calls, 0);
    // 7 frames have passed already, so 60 more go beyond the 60-frame motion.
    Step(60);
    EXPECT_EQ(calls, 1);

    calls = 0;
    controller->AnimationStart(
        1, "12_wait_1", [&] { ++calls; }, true);
    Step(5);
    Tap();
    Step(2);
    EXPECT_EQ(calls, 1);
    // The animation plays on; its end brings nothing more.
    EXPECT_EQ(std::string(figure->state()->GetCurrent(1)->AnimationName()), "12_wait_1");
    // 7 frames plus 70 pass the natural end at frame 60, which must not call back a second time.
    Step(70);
    EXPECT_EQ(calls, 1);
}

TEST_F(FigureTest, TimedLoopEndsAfterItsTimeOrAtATapButCallsBackOnce) {
    Dress();
    int calls = 0;
    controller->AnimationStart(
        1, "10_walk", 2.0f, [&] { ++calls; }, false);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 200));
    // Compares absolute time, which works because the clock starts near zero for the test and
    // dressing takes no frames.
    EXPECT_NEAR(Engine::Time::GetTime(), 2.0f, 0.05f);
    // The timer empties the track when it runs out, so the loop does not go on after the callback.
    EXPECT_TRUE(figure->state()->GetCurrent(1)->IsEmpty());

    calls = 0;
    controller->AnimationStart(
        1, "10_walk", 2.0f, [&] { ++calls; }, true);
    Step(10);
    Tap();
    Step(2);
    EXPECT_EQ(calls, 1);
    // A tap brings the callback forward but does not stop the loop; the timer still runs.
    EXPECT_FALSE(figure->state()->GetCurrent(1)->IsEmpty());
    // 12 frames plus 130 pass the 120 frames of the two-second timer. It now clears the track
    // without calling back again.
    Step(130);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(figure->state()->GetCurrent(1)->IsEmpty());

    // A later start stops the earlier timer: its end never runs the new callback.
    int first = 0, second = 0;
    controller->AnimationStart(
        1, "10_walk", 1.0f, [&] { ++first; }, false);
    Step(30);
    controller->AnimationStart(
        1, "12_wait_1", [&] { ++second; }, false);
    // The first timer would have ended at frame 60; 30 plus 40 is frame 70. The second motion is
    // only at 40 of its 60 frames, so neither callback may have run.
    Step(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    Step(30);
    EXPECT_EQ(second, 1);
}

TEST_F(FigureTest, MissingMotionCallsBackAtOnceAndLoopLeavesTheFigure) {
    Dress();
    int calls = 0;
    controller->AnimationStart(
        1, "99_missing", [&] { ++calls; }, false);
    // The callback comes inside the call, so code that waits for the end of a motion does not hang
    // when the motion is missing.
    EXPECT_EQ(calls, 1);
    controller->AnimationStart(
        1, "", [&] { ++calls; }, false);
    EXPECT_EQ(calls, 2);
    controller->AnimationLoop(1, "10_walk");
    // A loop with an unknown name is ignored, and the one already running stays on the track.
    controller->AnimationLoop(1, "99_missing");
    EXPECT_EQ(std::string(figure->state()->GetCurrent(1)->AnimationName()), "10_walk");
    controller->AnimationStop(1);
    // Stopping leaves an empty entry on the track rather than a null one, so GetCurrent can still
    // be followed here.
    EXPECT_TRUE(figure->state()->GetCurrent(1)->IsEmpty());
}

}  // namespace
