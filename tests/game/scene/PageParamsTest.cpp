/*
 * Checks the values that page parameter records hold straight after construction, then how the
 * navigator turns a record's mask name into a transition animater. The first part needs no running
 * app; the second does, because the chosen animater is read back from the shared animation
 * manager.
 */
#include "scene/params/CardParam.h"
#include "scene/params/DownloadParam.h"
#include "scene/params/EventRewardParam.h"
#include "scene/params/FriendParam.h"
#include "scene/params/GallanParam.h"
#include "scene/params/QuestParam.h"
#include "scene/params/StoryParam.h"

#include <gtest/gtest.h>

#include <memory>

#include "HeadlessApp.h"
#include "app/MainThreadDelegator.h"
#include "scene/AppliSceneManager.h"
#include "scene/TransitionMasks.h"
#include "scene/TransitionSceneAnimater.h"

using namespace SceneChangeParam;

TEST(PageParams, ConstructorsSetTheDocumentedDefaults) {
    ChangeSceneBaseParam base;
    EXPECT_EQ(base.changeSceneMask, "normal");
    EXPECT_TRUE(base.from.empty());
    EXPECT_TRUE(base.pageName.empty());
    EXPECT_EQ(base.hideSceneType, Zelvin::Game::Scene::HideSceneType::NONE);
    EXPECT_EQ(CardParam{}.PageType, CardParam::ViewType::TOP);
    EXPECT_TRUE(DownloadParam{}.isInitial);
    EXPECT_TRUE(EventRewardParam{}.isInitial);
    EXPECT_EQ(FriendParam{}.PageType, FriendParam::PAGE_TYPE::SEARCH);
    EXPECT_EQ(GallanParam{}.charaId, 1);
    EXPECT_TRUE(GallanParam{}.alreadyRead);
    EXPECT_TRUE(StoryParam{}.alreadyRead);
    // The cast lets the test pin the numeric value of the default, whatever the enumerator is
    // called.
    EXPECT_EQ(static_cast<int>(StoryParam{}.type), 0);
    EXPECT_EQ(QuestParam{}.changeSceneMask, "normal");
}

using PageParamMask = TestSupport::HeadlessApp;

TEST_F(PageParamMask, ASubclassRecordChoosesTheMaskByItsBaseField) {
    Zelvin::Game::MainThreadDelegator::Instance();
    auto* navigator = AppliSceneManager::Instance();
    auto story = std::make_shared<StoryParam>();
    story->changeSceneMask = "card";
    // The record is passed as a StoryParam, yet the choice depends on the inherited mask field:
    // "card" must give the card mask.
    navigator->SetSceneChangeAnimation(story);
    auto* animations = Zelvin::Game::Scene::TransitionSceneAnimationManager::Instance();
    // dynamic_cast yields null for an empty slot as well as for another mask type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<Components::ChangeSceneCardMask*>(animations->prefabSceneTransitionAnimater()),
              nullptr);
    // A second call must replace the card mask set above.
    navigator->SetSceneChangeAnimation(std::make_shared<Zelvin::Game::Scene::TransferDummyParam>());
    EXPECT_NE(dynamic_cast<Components::ChangeSceneBasicMask*>(animations->prefabSceneTransitionAnimater()),
              nullptr);
}
