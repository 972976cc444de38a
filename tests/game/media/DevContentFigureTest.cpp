/*
 * Dresses and plays skeleton figures with the built dev content, fetched from a loopback host, so
 * results arrive over several frames and the tests step the app until a callback or component
 * state shows them. One test chains the load by hand, skeleton data first and textures second, and
 * then plays motions by name. The other hands a card to AC::ShowSdCharaSprite and inspects the
 * object it builds.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Material.h"
#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "LoopbackContent.h"
#include "MasterDataFixture.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "UI/MeshRenderer.h"
#include "app/AC.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOSdMotion.h"
#include "media/MarrowGenerator.h"
#include "media/SkeletonAnimationController.h"
#include "model/Card.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;

// Figures dressed from the built dev content, fetched from the loopback content host.
using DevContentFigureTest = TestSupport::LoopbackContentTest;

TEST_F(DevContentFigureTest, StageFigureIsDressedAndPlaysTheMotionsByName) {
    auto* go = Engine::GameObject::Create("SdChara");
    auto* figure = go->AddComponent<Platform::Skeleton::SkeletonAnimation>();
    auto* generator = go->AddComponent<MarrowGenerator>();
    auto* controller = go->AddComponent<SkeletonAnimationController>();
    // Counts the two stages: 1 once the skeleton data is set, 2 once the textures are on.
    // Initialize starts inside the first callback, so textures are never requested for a figure
    // that has no skeleton yet.
    int loaded = 0;
    std::string failure;
    generator->SetSkeletonDataAsset(
        QuestType::MAIN, 1, 0,
        [&] {
            ++loaded;
            generator->Initialize(
                3, 1, [&] { ++loaded; }, [&](const std::string& e) { failure = e; });
        },
        [&](const std::string& e) { failure = e; });
    // A failure text also ends the wait, so a failed load reports its reason at once.
    ASSERT_TRUE(StepUntil([&] { return loaded == 2 || !failure.empty(); })) << failure;
    ASSERT_EQ(loaded, 2) << failure;
    ASSERT_TRUE(figure->IsValid());
    EXPECT_EQ(figure->CustomMaterialOverride().Count(), 1u);
    const auto& chara = figure->skeletonDataAsset->atlasAssets.at(0)->materials.at(0);
    EXPECT_EQ(chara->Name(), "chara_Material");
    EXPECT_EQ(figure->CustomMaterialOverride().Resolve(chara)->MainTexture()->Width(), 256);

    for (const char* motion : {"idle", "walk", "joy", "appeal", "tutorial_entry", "rehearsal_4_wait"}) {
        SCOPED_TRACE(motion);
        int ended = 0;
        controller->AnimationStart(
            1, motion, [&] { ++ended; }, false);
        // A motion the skeleton lacks calls back inside AnimationStart itself, so a count still at
        // zero here proves that the motion exists.
        EXPECT_EQ(ended, 0) << "the dev figure lacks the motion";
        EXPECT_TRUE(RunUntil([&] { return ended > 0; }, 70));
    }
}

TEST_F(DevContentFigureTest, ShowSdCharaSpriteBuildsThePracticeFigureOfACard) {
    TestSupport::MasterDataFixture master;
    master.Put<DTO::DTOCard>("card", {{.id = 10030001, .charaId = 3, .sdTextureId = 2}});
    master.Put<DTO::DTOSdMotion>("sd/motion", {{.id = 5, .alias = "wait"}});
    Card card;
    card.masterId = 10030001;
    auto* parent = Engine::GameObject::Create("MarrowFrame");
    Engine::GameObject* shown = nullptr;
    AC::ShowSdCharaSprite(card, parent->GetTransform(), "", "",
                          [&](Engine::GameObject* figure) { shown = figure; });
    ASSERT_TRUE(StepUntil([&] { return shown != nullptr; }));
    // The object can be handed over before its textures are on, so a second wait polls for the
    // three overrides. The null check covers a figure component that is not there yet.
    ASSERT_TRUE(StepUntil([&] {
        auto* f = shown->GetComponent<Platform::Skeleton::SkeletonAnimation>();
        return f && f->CustomMaterialOverride().Count() == 3;
    }));
    auto* figure = shown->GetComponent<Platform::Skeleton::SkeletonAnimation>();
    EXPECT_EQ(shown->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_FLOAT_EQ(shown->GetTransform()->LocalScale().x, 65.0f);
    EXPECT_EQ(figure->meshRenderer()->sortingOrder, 210);
    ASSERT_NE(figure->state()->GetCurrent(1), nullptr);
    EXPECT_EQ(std::string(figure->state()->GetCurrent(1)->AnimationName()), "wait");
    const auto& chara = figure->skeletonDataAsset->atlasAssets.at(0)->materials.at(0);
    EXPECT_EQ(figure->CustomMaterialOverride().Resolve(chara)->MainTexture()->Name(), "chara");
}

}  // namespace
