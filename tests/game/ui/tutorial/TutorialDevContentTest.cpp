/*
 * Builds the tutorial overlay against a local content host and dresses one slot as three
 * characters in turn. Initialize reports through a callback and figures arrive later still, so the
 * test steps frames until each condition holds before it looks at the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "LoopbackContent.h"
#include "Skeleton/SkeletonAnimation.h"
#include "ui/tutorial/TutorialCharacterController.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace {

using Components::Tutorial::TutorialManager;

// The overlay built from the dev content as the client builds it: its slots dressed and the
// tutorial's three characters shown, every figure bundle fetched from the content host.
using TutorialDevContentTest = TestSupport::LoopbackContentTest;

TEST_F(TutorialDevContentTest, TheSlotsDressTheTutorialCharacters) {
    Components::Tutorial::RegisterTutorial();
    auto* overlay = Engine::Instantiate(Components::Tutorial::TUTORIAL_TEMPLATE);
    ASSERT_NE(overlay, nullptr);
    auto* manager = overlay->GetComponent<TutorialManager>();
    bool ready = false;
    manager->Initialize([&] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }));
    ASSERT_EQ(manager->characterList.size(), 5u);
    for (int chara : {1, 6, 13}) {
        SCOPED_TRACE(chara);
        // The map is keyed by position from 1 to 5, so this is the middle slot.
        auto* slot = manager->characterList.at(3).Get();
        Components::Tutorial::TutorialEventData data;
        data.charaId = chara;
        slot->StartAction(data, [] {});
        ASSERT_TRUE(StepUntil([&] { return slot->_marrow->ActiveSelf(); }));
        auto* figure = slot->_marrow->GetComponent<Platform::Skeleton::SkeletonAnimation>();
        ASSERT_TRUE(figure->IsValid());
        // The character's texture reaches the shared skeleton as a material override, so a dressed
        // figure has at least one.
        EXPECT_GE(figure->CustomMaterialOverride().Count(), 1u);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << "no figure went undressed";
    Engine::Object::Destroy(overlay);
    // Lets the destruction run while the fixture is still up.
    Step(2);
}

}  // namespace
