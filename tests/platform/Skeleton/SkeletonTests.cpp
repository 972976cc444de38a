/*
 * Drives a small three-bone figure in a headless engine and checks what its playback shows and
 * reports: completion notices, events, bone positions, mixing, mesh materials and load errors. The
 * fixture parses the JSON text below into a shared asset, gives it to a component and initialises
 * that component. Playback moves with the frames, so a typical test sets an animation on a
 * numbered track, steps, and then reads the pose or what its handlers collected. The expected
 * numbers rest on a frame of 1/60 second, so the one-second "wave" ends at frame 60.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Material.h"
#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/Skeleton.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "UI/MeshRenderer.h"

namespace Platform::Skeleton {
namespace {

// root -> arm (10 to the right) -> hand (5 further along the arm); two coloured parts.
constexpr const char* FIGURE = R"({
  "skeleton": {"name": "test_figure"},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10},
    {"name": "hand", "parent": "arm", "x": 5}
  ],
  "slots": [
    {"name": "arm", "bone": "arm", "color": "FF0000FF", "attachment": "arm"},
    {"name": "hand", "bone": "hand", "color": "00FF00FF", "attachment": "hand"}
  ],
  "skins": [{"name": "default", "attachments": {
    "arm": {"arm": {"region": "arm", "width": 10, "height": 4}},
    "hand": {"hand": {"region": "hand", "width": 4, "height": 4}}}}],
  "atlases": [{"name": "test_atlas",
    "pages": [{"material": "chara_Material", "width": 64, "height": 64},
              {"material": "skill_Material", "width": 64, "height": 64}],
    "regions": [{"name": "arm", "page": 0, "x": 0, "y": 0, "width": 32, "height": 16},
                {"name": "hand", "page": 1, "x": 0, "y": 0, "width": 16, "height": 16}]}],
  "animations": {
    "00_reset": {"duration": 0},
    "wave": {"duration": 1.0,
      "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}]},
                "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "slots": {"hand": {"attachment": [{"time": 0.75, "name": null}]}},
      "events": [{"time": 0.5, "name": "half"}]},
    "walk": {"duration": 0.5, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 30}]}}}
  }
})";

class SkeletonTest : public TestSupport::HeadlessApp {
protected:
    // The base set-up has to run first, because the object and its component are created in the
    // engine it prepares. The asset is assigned before Initialize(true), and the helpers below
    // need the skeleton and state to exist afterwards. A fatal failure here makes GoogleTest skip
    // the test body, so no test runs on a half-built figure.
    void SetUp() override {
        HeadlessApp::SetUp();
        auto made = SkeletonDataAsset::FromJson(FIGURE, "test_figure");
        ASSERT_TRUE(made.Ok()) << made.GetError().message;
        asset = made.Value();
        auto* go = Engine::GameObject::Create("Figure");
        figure = go->AddComponent<SkeletonAnimation>();
        figure->skeletonDataAsset = asset;
        ASSERT_TRUE(figure->Initialize(true));
    }

    // State() and BoneNamed() hand out references, so they need a figure that SetUp has
    // initialised and a bone name that occurs in the JSON above.
    AnimationState& State() { return *figure->state(); }
    Bone& BoneNamed(const char* name) { return *figure->skeleton()->FindBone(name); }

    // Frames until the first completion notice, or -1.
    int FramesToComplete(int limit) {
        // Serves as a flag: -1 until a notice comes, then 0. The count itself is kept in frames
        // and includes the step in which the notice arrives.
        int completed = -1;
        const int token = State().AddComplete([&](TrackEntry&) {
            if (completed < 0) completed = 0;
        });
        int frames = 0;
        while (completed < 0 && frames < limit) {
            Step();
            ++frames;
        }
        // The handler captures a local by reference, so it has to be unsubscribed before this
        // method returns.
        State().RemoveComplete(token);
        return completed < 0 ? -1 : frames;
    }

    std::shared_ptr<SkeletonDataAsset> asset;
    SkeletonAnimation* figure = nullptr;
};

// The two scales multiply and the animation's length is divided by the product: 1 s / (2 x 1) is
// 0.5 s or 30 frames, and 1 s / 0.5 is 2 s or 120 frames. The zero-length pose on track 0 has to
// stay silent, since a notice from any track would end the count early.
TEST_F(SkeletonTest, CompletionComesAfterTheAnimationsLengthAtEachTimeScale) {
    struct Case {
        float componentScale, stateScale;
        int frames;
    } cases[] = {{1.0f, 1.0f, 60}, {2.0f, 1.0f, 30}, {1.0f, 2.0f, 30}, {0.5f, 1.0f, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.componentScale << " x " << c.stateScale);
        figure->timeScale = c.componentScale;
        State().timeScale = c.stateScale;
        ASSERT_TRUE(State().SetAnimation(0, "00_reset", false).Ok());
        ASSERT_TRUE(State().SetAnimation(1, "wave", false).Ok());
        EXPECT_EQ(FramesToComplete(400), c.frames);
    }
}

TEST_F(SkeletonTest, CompletionNamesTheEntryAndComesOnceWhileLoopsAndPosesNeverComplete) {
    std::vector<std::string> heard;
    const int token = State().AddComplete([&](TrackEntry& e) {
        heard.push_back(std::to_string(e.trackIndex) + ":" + std::string(e.AnimationName()));
    });
    ASSERT_TRUE(State().SetAnimation(0, "00_reset", false).Ok());
    ASSERT_TRUE(State().SetAnimation(1, "walk", true).Ok());
    ASSERT_TRUE(State().SetAnimation(2, "wave", false).Ok());
    // 300 frames are 5 s, enough for ten rounds of the looping half-second walk and well past the
    // end of the wave, yet a single notice is expected.
    Step(300);
    EXPECT_EQ(heard, std::vector<std::string>{"2:wave"});
    State().RemoveComplete(token);
}

TEST_F(SkeletonTest, UnsubscribedHandlerHearsNothingEvenWhenRemovedByAnotherHandler) {
    int first = 0, second = 0;
    // Declared ahead of the first handler, which captures it by reference: the real token is known
    // only after the second handler is added, and it is read when the notice arrives.
    int secondToken = 0;
    const int firstToken = State().AddComplete([&](TrackEntry&) {
        ++first;
        State().RemoveComplete(secondToken);
    });
    secondToken = State().AddComplete([&](TrackEntry&) { ++second; });
    ASSERT_TRUE(State().SetAnimation(1, "wave", false).Ok());
    // 70 frames pass the wave's end at frame 60. The first handler removes the second in the
    // middle of that notice, so the second must be skipped at once and not just from the next
    // notice on.
    Step(70);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    State().RemoveComplete(firstToken);
    ASSERT_TRUE(State().SetAnimation(1, "wave", false).Ok());
    Step(70);
    EXPECT_EQ(first, 1);
}

// Half way, the root has moved 5 and the arm has turned 45 degrees, so the hand sits at 5 + 10 + 5
// cos 45 = 18.536 and 5 sin 45 = 3.536. At frame 60 the arm points straight up from x 20, and
// frame 90 shows that a finished animation that does not loop holds its last pose.
TEST_F(SkeletonTest, BoneWorldPositionsFollowTheTimelines) {
    ASSERT_TRUE(State().SetAnimation(0, "wave", false).Ok());
    struct Case {
        int frame;
        float handX, handY;
    } cases[] = {
        {0, 15.0f, 0.0f}, {30, 15.0f + 3.5355339f, 3.5355339f}, {60, 20.0f, 5.0f}, {90, 20.0f, 5.0f}};
    int at = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // Frames in the table count from the start, so each round steps just the difference. The
        // first steps none and reads the setup pose, 10 + 5 = 15.
        Step(c.frame - at);
        at = c.frame;
        const Bone& hand = BoneNamed("hand");
        EXPECT_NEAR(hand.worldX, c.handX, 1e-3f);
        EXPECT_NEAR(hand.worldY, c.handY, 1e-3f);
    }
}

TEST_F(SkeletonTest, EmptyAnimationBlendsBackToTheSetupPose) {
    ASSERT_TRUE(State().SetAnimation(1, "wave", false).Ok());
    Step(60);
    ASSERT_NEAR(BoneNamed("arm").rotation, 90.0f, 1e-3f);
    State().SetEmptyAnimation(1, 0.5f);
    // 15 frames are 0.25 s, half of the 0.5 s mix, so the arm is half way from 90 back to 0 and
    // the root half way from 10 back to 0.
    Step(15);
    EXPECT_NEAR(BoneNamed("arm").rotation, 45.0f, 0.5f);
    EXPECT_NEAR(BoneNamed("root").x, 5.0f, 0.1f);
    Step(15);
    EXPECT_NEAR(BoneNamed("arm").rotation, 0.0f, 1e-3f);
    // Stepping on after the mix has ended shows that the setup pose stays and the wave does not
    // come back.
    Step(30);
    EXPECT_NEAR(BoneNamed("arm").rotation, 0.0f, 1e-3f);
    EXPECT_NEAR(BoneNamed("hand").worldX, 15.0f, 1e-3f);
}

TEST_F(SkeletonTest, MixingBetweenAnimationsStartsFromThePreviousPose) {
    State().defaultMix = 0.5f;
    ASSERT_TRUE(State().SetAnimation(0, "wave", false).Ok());
    Step(60);
    ASSERT_TRUE(State().SetAnimation(0, "walk", true).Ok());
    Step();
    // Barely into the mix: still close to the wave's end pose.
    EXPECT_GT(BoneNamed("arm").rotation, 80.0f);
    // 41 frames after the change the 0.5 s mix is over and the walk, in its second round, turns
    // the arm by about 11 degrees on its own.
    Step(40);
    EXPECT_LT(BoneNamed("arm").rotation, 30.0f);
}

TEST_F(SkeletonTest, EventsAndAttachmentKeysApply) {
    std::vector<std::string> events;
    (void)State().AddEvent([&](TrackEntry&, const EventKey& e) { events.push_back(e.name); });
    ASSERT_TRUE(State().SetAnimation(0, "wave", false).Ok());
    // Frame 40 is 0.667 s: past the event at 0.5 s but before the attachment key at 0.75 s. Ten
    // more frames reach 0.833 s, where the key's null name has emptied the hand's slot.
    Step(40);
    EXPECT_EQ(events, std::vector<std::string>{"half"});
    EXPECT_NE(figure->skeleton()->slots[1].attachment, nullptr);
    Step(10);
    EXPECT_EQ(figure->skeleton()->slots[1].attachment, nullptr);
}

TEST_F(SkeletonTest, MaterialOverrideReplacesOnlyItsAtlasMaterialInTheMesh) {
    const auto& materials = asset->atlasAssets.at(0)->materials;
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->Name(), "chara_Material");
    // The copy is a separate object with the same contents, so the checks below tell override and
    // original apart by pointer.
    auto dressed = std::make_shared<Engine::Material>(*materials[0]);
    figure->CustomMaterialOverride().Set(materials[0], dressed);
    // No frame is stepped in this test, so the mesh is rebuilt by hand to take up the override.
    figure->RefreshMesh();
    const auto& mesh = figure->meshRenderer()->mesh;
    // The two parts lie on different atlas pages with different materials and so need a submesh
    // each. Their two quads of four corners make the 8 vertices.
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    EXPECT_EQ(mesh.subMeshes[0].material, dressed);
    EXPECT_EQ(mesh.subMeshes[1].material, materials[1]);
    EXPECT_TRUE(mesh.IsValid());
    EXPECT_EQ(mesh.vertices.size(), 8u);
    // The arm's quad spans 10 wide around its bone at x 10.
    const auto bounds = figure->meshRenderer()->GetBounds();
    // The arm covers x 5 to 15 and the hand, 4 wide around x 15, covers 13 to 17. Together they
    // reach from 5 to 17, which is 12.
    EXPECT_NEAR(bounds.size().x, 12.0f, 1e-3f);
}

TEST_F(SkeletonTest, MissingAnimationAndBadDataGiveClearErrors) {
    auto missing = State().SetAnimation(1, "no_such_motion", false);
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.GetError().Code<SkeletonError>(), SkeletonError::AnimationNotFound);
    EXPECT_NE(missing.GetError().message.find("no_such_motion"), std::string::npos);
    // A refused animation leaves the track empty.
    EXPECT_EQ(State().GetCurrent(1), nullptr);

    // Kept in a named string because the table below holds plain pointers, which stay valid only
    // as long as this text lives. The brackets are balanced, so the depth of 1,000 is the reason
    // for the refusal.
    const std::string nested =
        R"({"bones": [{"name": "root"}], "x": )" + std::string(1000, '[') + std::string(1000, ']') + "}";
    struct Case {
        const char* what;
        const char* json;
        SkeletonError code;
    } cases[] = {
        {"not json", "{", SkeletonError::BadJson},
        {"nested 1,000 levels", nested.c_str(), SkeletonError::BadJson},
        {"no bones", R"({"bones": []})", SkeletonError::BadBone},
        {"parent after child",
         R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "root"}]})",
         SkeletonError::BadBone},
        {"slot on no bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x"}]})",
         SkeletonError::BadSlot},
        {"keys going back",
         R"({"bones": [{"name": "root"}], "animations": {"a": {"duration": 1, "bones": {"root": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
         SkeletonError::BadAnimation},
    };
    // Each text breaks one rule of the format: a parent must be listed before its child, a slot
    // must name an existing bone, and key times must not go back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = SkeletonDataAsset::FromJson(c.json, "bad");
        ASSERT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.GetError().Code<SkeletonError>(), c.code);
        EXPECT_FALSE(parsed.GetError().message.empty());
    }
}

}  // namespace
}  // namespace Platform::Skeleton
