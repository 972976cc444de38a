/*
 * Plays the page opening animation on a small page built by the fixture and samples positions and
 * opacities at chosen times. Each test picks a page type, calls Show and then advances frames,
 * because the groups move over time. Values read after three frames show the starting offsets, and
 * later ones show that the groups have come to rest.
 */
#include "scene/PageStartAnimation.h"

#include <gtest/gtest.h>

#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "UI/Image.h"

namespace {

class PageStartAnimationTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        auto* root = Engine::GameObject::CreateUI("Page");
        anim = root->AddComponent<PageStartAnimation>();
        // Each pair joins the address of a group field with the object name, so the loop can
        // create the object and store it in the component.
        for (auto [slot, name] :
             {std::pair{&anim->Top, "Top"}, std::pair{&anim->Left, "Left"}, std::pair{&anim->Right, "Right"},
              std::pair{&anim->Buttom, "Buttom"}, std::pair{&anim->Center, "Center"}}) {
            auto* group = Engine::GameObject::CreateUI(name, root->GetTransform());
            group->AddComponent<Engine::Image>();
            *slot = group;
        }
        // This inactive child of Top starts half transparent, so a fade that also touched inactive
        // images would change its 0.5.
        hidden = Engine::GameObject::CreateUI("hidden", anim->Top->GetTransform());
        hidden->AddComponent<Engine::Image>()->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
        hidden->SetActive(false);
        Step();
    }
    static float X(const Engine::ObjectRef<Engine::GameObject>& go) {
        return go->GetTransform()->LocalPosition().x;
    }
    // Opacity is read from the group's own Image colour, not from its children.
    static float Alpha(const Engine::ObjectRef<Engine::GameObject>& go) {
        return go->GetComponent<Engine::Image>()->GetColor().a;
    }

    PageStartAnimation* anim = nullptr;
    Engine::GameObject* hidden = nullptr;
};

}  // namespace

TEST_F(PageStartAnimationTest, CardListSlidesTheSidesInFirstAndTheContentAfter) {
    anim->page = PageStartAnimation::PAGE_TYPE::CARD;
    anim->Show();
    Step(3);
    EXPECT_NEAR(X(anim->Left), 30.0f, 1e-3f);
    EXPECT_NEAR(X(anim->Center), 800.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Alpha(anim->Top), 0.0f);
    EXPECT_FALSE(anim->Center->ActiveSelf());
    // The sides have settled by now and Center has just become active; its own slide from 800
    // needs the further 0.4 s below.
    RunFor(0.5);
    EXPECT_NEAR(X(anim->Left), 0.0f, 1e-3f);
    EXPECT_NEAR(X(anim->Buttom), 0.0f, 1e-3f);
    EXPECT_TRUE(anim->Center->ActiveSelf());
    RunFor(0.4);
    EXPECT_NEAR(X(anim->Center), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Alpha(anim->Center), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(anim->Top), 1.0f);
    EXPECT_NEAR(X(anim->Right), 0.0f, 1e-6f);
    // An inactive picture keeps its opacity.
    EXPECT_FLOAT_EQ(hidden->GetComponent<Engine::Image>()->GetColor().a, 0.5f);
}

TEST_F(PageStartAnimationTest, CardDetailMovesOnlyTheColumns) {
    anim->page = PageStartAnimation::PAGE_TYPE::CARD_Detail;
    anim->Show();
    Step(3);
    // The columns start on opposite sides here: Left at -30 and Right at 30, whereas the card list
    // starts Left at +30.
    EXPECT_NEAR(X(anim->Left), -30.0f, 1e-3f);
    EXPECT_NEAR(X(anim->Right), 30.0f, 1e-3f);
    RunFor(0.8);
    EXPECT_NEAR(X(anim->Left), 0.0f, 1e-3f);
    EXPECT_NEAR(X(anim->Right), 0.0f, 1e-3f);
    for (const auto* group : {&anim->Top, &anim->Buttom, &anim->Center}) {
        EXPECT_FLOAT_EQ(X(*group), 0.0f);
        EXPECT_FLOAT_EQ(Alpha(*group), 1.0f);
    }
}

TEST_F(PageStartAnimationTest, NomeChangesNothing) {
    // The page type is left at its default, for which Show must not move or fade anything.
    anim->Show();
    RunFor(1.0);
    EXPECT_FLOAT_EQ(X(anim->Left), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(anim->Top), 1.0f);
}
