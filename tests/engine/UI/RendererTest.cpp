/*
 * Builds small scenes in a headless app and reads sorting values, bounds and particle states
 * straight from the components. MakeEffect supplies the particle scenes, while Step and RunFor
 * move the clock on, so what a check sees depends on how many frames ran before it. ExpectBounds
 * is the common comparison for sprites, meshes and particle systems.
 */
#include <gtest/gtest.h>

#include "Assets/Material.h"
#include "Assets/Shader.h"
#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "UI/MeshRenderer.h"
#include "UI/ParticleSystem.h"
#include "UI/ParticleSystemRenderer.h"
#include "UI/SortingLayer.h"
#include "UI/SpriteRenderer.h"

using namespace Engine;

namespace {

class Renderers : public TestSupport::HeadlessApp {
protected:
    void TearDown() override {
        // The layer list is set through static calls and belongs to no scene, so without this
        // reset the first test's layers would stay in place for later tests.
        SortingLayer::Reset();
        HeadlessApp::TearDown();
    }
};

// Compares x and y to within 1e-4, since rotation leaves small float errors. The z parts take no
// part in the check.
void ExpectBounds(const Bounds& b, Vector3 min, Vector3 max) {
    EXPECT_NEAR(b.min.x, min.x, 1e-4f);
    EXPECT_NEAR(b.min.y, min.y, 1e-4f);
    EXPECT_NEAR(b.max.x, max.x, 1e-4f);
    EXPECT_NEAR(b.max.y, max.y, 1e-4f);
}

TEST_F(Renderers, SortingLayerNamesGiveValuesOnEveryRendererKind) {
    // A layer's value is its index counted from "Default": 3 - 1 = 2 for "TutorialMask" and 0 - 1
    // = -1 for "Back".
    SortingLayer::SetLayers({"Back", "Default", "Skill", "TutorialMask"});
    auto* go = GameObject::Create("figure");
    std::vector<Renderer*> renderers = {go->AddComponent<SpriteRenderer>(), go->AddComponent<MeshRenderer>(),
                                        go->AddComponent<ParticleSystemRenderer>()};
    for (auto* r : renderers) {
        EXPECT_EQ(r->SortingLayerValue(), 0);
        r->sortingLayerName = "TutorialMask";
        EXPECT_EQ(r->SortingLayerValue(), 2);
        r->sortingLayerName = "Back";
        EXPECT_EQ(r->SortingLayerValue(), -1);
        // Names are exact: "default" is not a layer and draws as "Default".
        r->sortingLayerName = "default";
        EXPECT_EQ(r->SortingLayerValue(), 0);
    }
}

TEST_F(Renderers, SpriteBoundsFollowPivotScaleAndRotation) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    auto* go = GameObject::Create("sprite");
    auto* r = go->AddComponent<SpriteRenderer>();
    ExpectBounds(r->GetBounds(), {0, 0, 0}, {0, 0, 0});
    // 200 x 100 pixels come out as 2 x 1 units. The pivot is at half the width on the bottom edge,
    // hence x from -1 to 1 and y from 0 to 1.
    r->sprite = Sprite::Create(texture, Rect{0, 0, 200, 100}, Vector2{0.5f, 0.0f});
    ExpectBounds(r->GetBounds(), {-1, 0, 0}, {1, 1, 0});
    go->GetTransform()->SetLocalPosition({10, 5, 0});
    // Scale works around the pivot before the position is added: x is 10 - 2 to 10 + 2, y is 5 to
    // 5 + 2.
    go->GetTransform()->SetLocalScale({2, 2, 1});
    ExpectBounds(r->GetBounds(), {8, 5, 0}, {12, 7, 0});
    go->GetTransform()->SetLocalScale({1, 1, 1});
    go->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    // 2 wide, 1 high, pivot bottom centre: turned a quarter it is 1 wide and 2 high, left of x.
    ExpectBounds(r->GetBounds(), {9, 4, 0}, {10, 6, 0});
}

TEST_F(Renderers, MeshBoundsAndValidity) {
    auto* r = GameObject::Create("mesh")->AddComponent<MeshRenderer>();
    r->mesh.vertices = {{-1, -2, 0}, {3, 0, 0}, {0, 4, 0}};
    r->mesh.uv = {{0, 0}, {1, 0}, {0, 1}};
    r->mesh.triangles = {0, 1, 2};
    EXPECT_TRUE(r->mesh.IsValid());
    ExpectBounds(r->GetBounds(), {-1, -2, 0}, {3, 4, 0});
    // Three vertices allow indices 0 to 2, so index 3 is out of range.
    r->mesh.triangles = {0, 1, 3};
    EXPECT_FALSE(r->mesh.IsValid());
    // Both indices are in range here, but two of them do not make a whole triangle.
    r->mesh.triangles = {0, 1};
    EXPECT_FALSE(r->mesh.IsValid());
}

struct Effect {
    ParticleSystem* root;
    ParticleSystem* child;
};

Effect MakeEffect(bool playOnAwake) {
    auto* go = GameObject::Create("effect");
    auto* root = go->AddComponent<ParticleSystem>();
    root->playOnAwake = playOnAwake;
    root->loop = false;
    root->duration = 1.0f;
    // The two lives overlap, so the number alive tells the moment, and x = 0 or x = 2 tells which
    // particle is left.
    root->particles = {{{0, 0, 0}, 1.0f, Color::white(), 0.0f, 0.5f},
                       {{2, 0, 0}, 1.0f, Color::white(), 0.25f, 1.0f}};
    auto* childGo = GameObject::Create("sparkle", go->GetTransform());
    // Being inactive and not playing on awake, the child starts just when a call on the root is
    // passed down to it.
    childGo->SetActive(false);
    auto* child = childGo->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    return {root, child};
}

TEST_F(Renderers, ParticleSystemPlaysOnAwakeAndStopsAfterItsLastParticle) {
    auto effect = MakeEffect(true);
    Step();
    EXPECT_TRUE(effect.root->IsPlaying());
    EXPECT_FALSE(effect.child->IsPlaying());
    // 1/60 s frames: by 0.3 s both particles show, by 0.6 s only the second.
    RunFor(0.3);
    EXPECT_EQ(effect.root->AliveParticles().size(), 2u);
    RunFor(0.3);
    ASSERT_EQ(effect.root->AliveParticles().size(), 1u);
    EXPECT_FLOAT_EQ(effect.root->AliveParticles()[0]->position.x, 2.0f);
    RunFor(0.7);
    EXPECT_TRUE(effect.root->IsStopped());
    EXPECT_TRUE(effect.root->AliveParticles().empty());
}

TEST_F(Renderers, ParticleSystemPauseAndStopReachChildrenAndKeepTheClock) {
    auto effect = MakeEffect(false);
    Step();
    EXPECT_TRUE(effect.root->IsStopped());
    effect.root->Play();
    EXPECT_TRUE(effect.child->IsPlaying());  // inactive children too
    RunFor(0.3);
    effect.root->Pause();
    EXPECT_TRUE(effect.root->IsPaused());
    EXPECT_TRUE(effect.child->IsPaused());
    const float paused = effect.root->GetTime();
    // Half a second of frames would carry the clock past the first particle's end if Pause did not
    // hold it.
    Step(30);
    EXPECT_FLOAT_EQ(effect.root->GetTime(), paused);
    EXPECT_EQ(effect.root->AliveParticles().size(), 2u);
    effect.root->Play(false);
    EXPECT_TRUE(effect.root->IsPlaying());
    EXPECT_TRUE(effect.child->IsPaused());
    Step();
    EXPECT_GT(effect.root->GetTime(), paused);
    effect.root->Stop();
    EXPECT_TRUE(effect.root->IsStopped());
    EXPECT_TRUE(effect.child->IsStopped());
    // Pause keeps the time, but Play after Stop begins again at 0.
    effect.root->Play();
    EXPECT_FLOAT_EQ(effect.root->GetTime(), 0.0f);
}

TEST_F(Renderers, ParticleRendererBoundsCoverAliveParticlesAndItsMaterialCarriesTheTexture) {
    auto effect = MakeEffect(false);
    auto* renderer = effect.root->GetGameObject()->AddComponent<ParticleSystemRenderer>();
    renderer->material = std::make_shared<Material>(Shader::Find("Mobile/Particles/Alpha Blended"));
    auto texture = std::make_shared<Texture2D>(4, 4);
    renderer->material->SetMainTexture(texture);
    EXPECT_EQ(renderer->material->MainTexture(), texture);
    effect.root->Play();
    ExpectBounds(renderer->GetBounds(), {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0});
    RunFor(0.3);
    // The second particle, centred at x = 2 with size 1, is now alive and moves the right edge
    // from 0.5 to 2.5.
    ExpectBounds(renderer->GetBounds(), {-0.5f, -0.5f, 0}, {2.5f, 0.5f, 0});
}

}  // namespace
