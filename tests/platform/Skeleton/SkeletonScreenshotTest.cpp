/*
 * Renders three copies of a small jointed figure at different moments of an arm wave and saves the
 * picture as a PNG. It attaches a renderer, sets up a camera, parses FIGURE into one shared asset,
 * places and poses the figures, steps two frames and then saves. Just attaching and saving are
 * asserted; the picture itself is left for a person to look at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Assets/Material.h"
#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "Render/RenderSystem.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "UI/Camera.h"

namespace Platform::Skeleton {
namespace {

// A small standing figure: legs, body, arms and head as coloured parts; the arm waves.
constexpr const char* FIGURE = R"({
  "skeleton": {"name": "sd_figure"},
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 60},
    {"name": "body", "parent": "hip", "y": 40},
    {"name": "head", "parent": "body", "y": 70},
    {"name": "armL", "parent": "body", "x": -30, "y": 20, "rotation": -20},
    {"name": "armR", "parent": "body", "x": 30, "y": 20, "rotation": 20},
    {"name": "legL", "parent": "hip", "x": -14, "y": -30},
    {"name": "legR", "parent": "hip", "x": 14, "y": -30}
  ],
  "slots": [
    {"name": "legL", "bone": "legL", "color": "39304AFF", "attachment": "leg"},
    {"name": "legR", "bone": "legR", "color": "39304AFF", "attachment": "leg"},
    {"name": "armL", "bone": "armL", "color": "F2C9A8FF", "attachment": "arm"},
    {"name": "armR", "bone": "armR", "color": "F2C9A8FF", "attachment": "arm"},
    {"name": "body", "bone": "body", "color": "FFFFFFFF", "attachment": "body"},
    {"name": "head", "bone": "head", "color": "FFFFFFFF", "attachment": "head"}
  ],
  "skins": [{"name": "default", "attachments": {
    "legL": {"leg": {"width": 22, "height": 64}}, "legR": {"leg": {"width": 22, "height": 64}},
    "armL": {"arm": {"y": -26, "width": 16, "height": 56}}, "armR": {"arm": {"y": -26, "width": 16, "height": 56}},
    "body": {"body": {"region": "body", "width": 76, "height": 96}},
    "head": {"head": {"region": "head", "width": 96, "height": 96}}}}],
  "atlases": [{"name": "sd_atlas", "pages": [{"material": "chara_Material", "width": 2, "height": 1}],
    "regions": [{"name": "body", "page": 0, "x": 0, "y": 0, "width": 1, "height": 1},
                {"name": "head", "page": 0, "x": 1, "y": 0, "width": 1, "height": 1}]}],
  "animations": {
    "00_reset": {"duration": 0},
    "12_wait_1": {"duration": 1.0, "bones": {"armR": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 110}, {"time": 1, "angle": 0}]}}}
  }
})";

class SkeletonScreens : public TestSupport::HeadlessApp {};

TEST_F(SkeletonScreens, DressedFigureWavingOnTheStage) {
    Engine::RenderOptions options;
    options.width = 1136;
    options.height = 640;
    auto attached = Engine::RenderSystem::Attach(options);
    // Without a renderer there is nothing to draw or save, so the test stops here, before anything
    // needs detaching.
    ASSERT_TRUE(attached) << attached.GetError().message;

    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    // Half the visible height, so the view spans 11.36 units vertically and, at 1136 x 640, about
    // 20 across.
    camera->orthographicSize = 5.68f;
    camera->backgroundColor = {0.55f, 0.75f, 0.6f, 1.0f};
    auto asset = SkeletonDataAsset::FromJson(FIGURE, "sd_figure").Value();
    // The figure's texture: a jacket colour and a face colour side by side.
    auto texture = std::make_shared<Engine::Texture2D>(2, 1);
    // The two pixels match the atlas page of 2 x 1: the body region is the pixel at x = 0 and the
    // head region the one at x = 1.
    texture->SetPixel32(0, 0, {80, 120, 200, 255});
    texture->SetPixel32(1, 0, {250, 220, 190, 255});
    // seconds picks the moment of the one-second wave: 0 is its start, 0.25 on the way up, 0.5 the
    // peak at 110 degrees.
    struct Placement {
        float x;
        float seconds;
        bool dressed;
    } placements[] = {{-3.0f, 0.0f, false}, {0.0f, 0.5f, true}, {3.0f, 0.25f, true}};
    for (const auto& p : placements) {
        auto* go = Engine::GameObject::Create("Figure");
        go->GetTransform()->SetPosition({p.x, -2.5f, 0.0f});
        // The skeleton is about 220 units tall from feet to head, which makes some 4.4 world units
        // and fits the view from y = -2.5 upwards.
        go->GetTransform()->SetLocalScale({0.02f, 0.02f, 1.0f});
        auto* figure = go->AddComponent<SkeletonAnimation>();
        figure->skeletonDataAsset = asset;
        figure->Initialize(true);
        if (p.dressed) {
            // A copy, because the original belongs to the shared asset. Changing that one would
            // dress the first figure as well, which is meant to stay plain.
            auto dressed = std::make_shared<Engine::Material>(*asset->atlasAssets[0]->materials[0]);
            dressed->SetMainTexture(texture);
            // The asset's own material is the key, the dressed copy its replacement for this
            // figure.
            figure->CustomMaterialOverride().Set(asset->atlasAssets[0]->materials[0], dressed);
        }
        (void)figure->state()->SetAnimation(0, "00_reset", false);
        (void)figure->state()->SetAnimation(1, "12_wait_1", true);
        // Moves this figure's animation ahead by hand, so the three differ although they then run
        // through the same frames.
        figure->state()->Update(p.seconds);
    }
    Step(2);
    // Makes any parent folders as well and accepts a folder that already exists.
    std::filesystem::create_directories(SKELETON_SCREENSHOTS);
    auto saved = Engine::RenderSystem::SaveScreenshot(std::string(SKELETON_SCREENSHOTS) + "/figures.png");
    EXPECT_TRUE(saved) << saved.GetError().message;
    // Comes after the save, which still needs the attached renderer.
    Engine::RenderSystem::Detach();
}

}  // namespace
}  // namespace Platform::Skeleton
