/*
 * Checks the tips pager by building a real controller from a template on the fixture's canvas and
 * reading back its cells, dots, buttons and scroll position. Make needs what SetUp prepares: the
 * registered template and the three sprites that tips refer to by bare name. The tests then call
 * Scroll or UpdateCurrentPageIcon directly and step frames to let the scroll animation run. Popup
 * lists, the popup count, the presenter and resources are static state, so TearDown clears them
 * before the base fixture shuts down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/UIPresenter.h"
#include "ui/tips/TipsController.h"

using namespace Engine;
using Components::TipsController;

namespace {

DTO::DTOTips Tip(int id, const std::string& image, const std::string& text) {
    DTO::DTOTips tip;
    tip.id = id;
    tip.pageType = 1;
    tip.image = image;
    tip.description = text;
    return tip;
}

class TipsControllerTest : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        AC::activePopupCount = 0;
        TipsController::RegisterTemplate();
        for (const char* name : {"tips_a", "tips_b", "tips_c"}) {
            auto sprite = Sprite::Create(std::make_shared<Texture2D>(8, 8, name), Rect{0, 0, 8, 8},
                                         {0.5f, 0.5f}, Sprite::DEFAULT_PIXELS_PER_UNIT, name);
            // The key is the folder plus the bare name, so a tip whose image is "tips_a" finds the
            // sprite stored under "textures/tips/tips_a".
            Resources::Register(std::string("textures/tips/") + name, sprite);
        }
    }
    void TearDown() override {
        Popup::ResetOpenList();
        AC::activePopupCount = 0;
        UIPresenter::Uninstall();
        Resources::Reset();
        UiTest::Fixture::TearDown();
    }
    // Runs one frame after Initialize, so callers see the controller as it stands once that frame
    // has passed.
    TipsController* Make(std::vector<DTO::DTOTips> tips) {
        auto* go = Instantiate(TipsController::TEMPLATE, canvas->GetTransform());
        auto* controller = go->GetComponent<TipsController>();
        controller->Initialize(std::move(tips));
        Step();
        return controller;
    }
    // Gives an empty string when the cell has no image or no sprite, so a missing picture fails
    // the comparison instead of crashing. The index is not checked: assert the cell count first.
    static std::string CellImage(TipsController* c, std::size_t i) {
        auto* image = c->cellList[i]->GetGameObject()->GetComponentInChildren<Image>(true);
        return image && image->GetSprite() ? image->GetSprite()->Name() : std::string{};
    }
    static std::string CellText(TipsController* c, std::size_t i) {
        auto* text = c->cellList[i]->GetGameObject()->GetComponentInChildren<Text>(true);
        return text ? text->GetText() : std::string{};
    }
};

TEST_F(TipsControllerTest, PagesAreOrderedByIdAndCarryTheirPictureAndText) {
    // Ids 5, 2, 9 must come out as 2, 5, 9. The first text holds a backslash and the letter n,
    // which the cell shows as a real line break.
    auto* tips = Make({Tip(5, "tips_b", "five"), Tip(2, "tips_a", "two\\nlines"), Tip(9, "tips_c", "nine")});
    ASSERT_EQ(tips->cellList.size(), 3u);
    EXPECT_EQ(CellImage(tips, 0), "tips_a");
    EXPECT_EQ(CellImage(tips, 1), "tips_b");
    EXPECT_EQ(CellImage(tips, 2), "tips_c");
    EXPECT_EQ(CellText(tips, 0), "two\nlines");
    EXPECT_EQ(tips->pageIconList.size(), 3u);
    EXPECT_TRUE(tips->scroller->loop);
}

TEST_F(TipsControllerTest, TwoTipsLoopAsFourEntriesOverTwoDots) {
    auto* tips = Make({Tip(1, "tips_a", "A"), Tip(2, "tips_b", "B")});
    ASSERT_EQ(tips->cellList.size(), 4u);
    EXPECT_EQ(tips->pageIconList.size(), 2u);
    EXPECT_EQ(CellText(tips, 2), "A");
    EXPECT_EQ(CellText(tips, 3), "B");
    // The dot is the entry index modulo the two tips: entry 2 gives dot 0 and entry 3 gives dot 1,
    // while currentIndex keeps the entry number.
    tips->UpdateCurrentPageIcon(2);
    EXPECT_EQ(tips->CurrentDot(), 0);
    tips->UpdateCurrentPageIcon(3);
    EXPECT_EQ(tips->CurrentDot(), 1);
    EXPECT_EQ(tips->currentIndex, 3);

    // Left from the first entry goes to the last the short way, backwards through the loop.
    tips->UpdateCurrentPageIcon(0);
    // From entry 0 to entry 3 is three steps forwards but one backwards in a loop of four, so the
    // position must fall. Three frames catch the scroll under way, and 0.4 s lets it finish.
    float before = tips->scroller->ScrollPosition();
    tips->Scroll(false);
    Step(3);
    EXPECT_LT(tips->scroller->ScrollPosition(), before) << "the shorter way is backwards";
    RunFor(0.4);
    EXPECT_EQ(tips->currentIndex, 3);
    EXPECT_EQ(tips->CurrentDot(), 1);

    // Right from the last wraps to the first, forwards.
    before = tips->scroller->ScrollPosition();
    tips->Scroll(true);
    Step(3);
    EXPECT_GT(tips->scroller->ScrollPosition(), before);
    RunFor(0.4);
    EXPECT_EQ(tips->currentIndex, 0);
    EXPECT_EQ(tips->CurrentDot(), 0);
}

TEST_F(TipsControllerTest, OneTipShowsNoButtonsNoDotsAndDoesNotLoop) {
    auto* tips = Make({Tip(1, "tips_a", "A")});
    EXPECT_FALSE(tips->scroller->loop);
    EXPECT_FALSE(tips->leftScrollButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(tips->rightScrollButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(tips->pageIconParent->ActiveSelf());
    // With no tips there are no cells, so Scroll has to return without picking a target index.
    auto* empty = Make({});
    EXPECT_TRUE(empty->cellList.empty());
    empty->Scroll(true);  // nothing to scroll to
}

}  // namespace
