// The card pages with the built dev content's bundles served over loopback: the pictures and
// figures the cells load, and the two card popups opened by a long press, as a player opens them.

#include <gtest/gtest.h>

#include "ui/cards/CardKizunaPopup.h"
#include "ui/cards/CardPopupTemplates.h"
#include "ui/cards/CardStoryPopup.h"
#include "ui/cards/InnerPopup.h"

#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "CardPagesFixture.h"
#include "Core/Templates.h"
#include "OpenPopups.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "masterdata/records/DTOCardPotentialReward.h"
#include "pages/cards/CardItem.h"
#include "pages/cards/CardListController.h"
#include "ui/ButtonBase.h"
#include "ui/cards/CardDetailPopup.h"
#include "ui/cards/CardIntroductionPopup.h"
#include "ui/icon/Icon.h"

namespace {

using Components::CardDetailPopup;
using Components::CardIntroductionPopup;

// Frames a press is held for a long tap (the button's 0.7 s, and some).
constexpr int LONG_PRESS_FRAMES = 60;

// Opens the card popups through simulated presses and reads back what the widgets draw, with the
// dev content's bundles served so that pictures and figures can load. A test opens a page, makes
// an icon or calls the facade, presses with LongPress, and picks up the popup's body with
// WaitForBody. Shown and PictureSize turn a missing text or picture into an empty value, so an
// expectation fails readably instead of dereferencing null. The plain TEST cases further down
// check the popups' static calculations and need none of this setup.
class CardPopupsTest : public CardPagesTest::CardPagesFixture {
protected:
    // The base registers the player and logs in first; the bundles and the popup facade are added
    // on top of that session.
    void SetUp() override {
        CardPagesFixture::SetUp();
        ServeBuiltBundles();
        // As the client's presenter does: widgets open their popups through the facade.
        AC::InstallWidgetFacade();
    }
    // Undone in reverse order: the facade is installed through a static call, so it has to be
    // removed here or it would stay for the next test.
    void TearDown() override {
        AC::UninstallWidgetFacade();
        CardPagesFixture::TearDown();
    }
    // Holds the press long enough to count as a long tap. Returns false for a null target or one
    // the simulator refuses, so callers wrap it in ASSERT_TRUE and stop there.
    bool LongPress(const Engine::GameObject* target) {
        Engine::InputSimulator sim;
        if (!target || !sim.Tap(target, LONG_PRESS_FRAMES)) return false;
        sim.Run();
        return true;
    }
    // Waits for a popup body of the given type to appear in the scene. Null means it did not come
    // within the limit, so callers assert the result before using it.
    template <class Body>
    Body* WaitForBody() {
        Body* body = nullptr;
        // The assignment inside the condition keeps the found body for the return. StepUntil's own
        // result is not needed, as a timeout leaves the pointer null.
        StepUntil([&] { return (body = Engine::FindObjectOfType<Body>()) != nullptr; }, 3000);
        // Gives the popup time to settle before a test reads its texts or presses its buttons.
        Step(30);
        return body;
    }
    // Taps a button by its object rather than by a label, which suits the arrows and close
    // buttons. The press has the simulator's default length, not the long one.
    static bool TapButton(ButtonBase* button) {
        Engine::InputSimulator sim;
        if (!button || !sim.Tap(button->GetGameObject())) return false;
        sim.Run();
        return true;
    }
    static std::string Shown(const Engine::ObjectRef<Engine::Text>& text) {
        return text ? text->GetText() : std::string();
    }
    // The sprite's texture size, 0 × 0 when nothing is drawn.
    static std::pair<int, int> PictureSize(const Engine::Image* image) {
        // The order matters: each check guards the dereference in the next one, from image to
        // sprite to texture.
        if (!image || !image->ActiveSprite() || !image->ActiveSprite()->Texture()) return {0, 0};
        const auto& texture = image->ActiveSprite()->Texture();
        return {texture->Width(), texture->Height()};
    }
};

TEST_F(CardPopupsTest, ListCellsShowTheirMediumPictureAndTheirFigure) {
    auto* page = OpenList();
    // SettleOpened merely expects the load to finish and carries on, so this assertion is what
    // stops the test on a page that did not load.
    ASSERT_TRUE(page && page->isLoadingFinish());
    Step(30);
    for (int index : {0, 1, 2}) {
        auto* cell = Cell(*page, index);
        ASSERT_TRUE(cell) << index;
        // The cells use a picture half the size of the popups' 512 × 720 in both directions.
        EXPECT_EQ(PictureSize(cell->GetGameObject()->GetComponent<Engine::Image>()), std::make_pair(256, 360))
            << "the cell of card " << cell->CardID() << " draws no picture";
        EXPECT_GT(cell->_MarrowFrame->ChildCount(), 0)
            << "the cell of card " << cell->CardID() << " has no figure";
    }
    Shot("cardlist_pictures");
}

TEST_F(CardPopupsTest, ALongPressOnACellShowsTheCardsSummaryAndCancelKeepsTheList) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    auto* cell = Cell(*page, 0);
    ASSERT_TRUE(cell && cell->card.card);
    // Taken before the press, so the popup is compared with the card the cell had at that moment.
    const auto card = cell->card.card;
    ASSERT_TRUE(LongPress(cell->GetGameObject()));
    auto* body = WaitForBody<CardDetailPopup>();
    ASSERT_TRUE(body);
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "カード詳細");
    EXPECT_EQ(popups[0].buttons, (std::vector<std::string>{"キャンセル", "カード育成"}));
    EXPECT_NE(Shown(body->CardNameText).find(card->Name()), std::string::npos);
    // The figure stands between rich text tags, so it is searched with the closing and opening
    // brackets around it. A bare 12 would also be found inside 112.
    EXPECT_NE(Shown(body->HeartPwText).find(">" + std::to_string(card->Mentality()) + "<"),
              std::string::npos);
    // The picture arrives after the body. The wait's result is ignored because a timeout leaves 0
    // × 0, which fails the next line.
    StepUntil([&] { return PictureSize(body->CharaIamge.Get()).first > 0; }, 600);
    EXPECT_EQ(PictureSize(body->CharaIamge.Get()), std::make_pair(512, 720));
    // The long press opened the popup only: no tap reached the cell.
    EXPECT_TRUE(Engine::FindObjectOfType<Page::CardTop::CardListController>() == page);
    Shot("card_detail_popup");
    ASSERT_TRUE(TestSupport::PressButton("キャンセル"));
    Step(30);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
}

TEST_F(CardPopupsTest, ALongPressOnACardIconShowsItsEntryWithoutSwitchArrows) {
    auto* made = Engine::Instantiate(Icon::TEMPLATE, canvas->GetTransform());
    auto* icon = made ? made->GetComponent<Icon>() : nullptr;
    ASSERT_TRUE(icon);
    // The icon stands alone on the canvas, with no page behind it; master 1005 is the id the
    // opened entry must show.
    icon->Create(static_cast<int>(Zelvin::Game::EnumList::AssetType::CARD), 1005, 1, 0, 0);
    icon->SetShowDetailPopupByLongTap(true);
    Step(10);
    ASSERT_TRUE(LongPress(icon->GetGameObject()));
    auto* body = WaitForBody<CardIntroductionPopup>();
    ASSERT_TRUE(body);
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "カード詳細");
    EXPECT_EQ(body->card.masterId, 1005);
    // The popup was opened for a single card, so there is nothing to switch to in either
    // direction.
    EXPECT_FALSE(body->leftSwitchCardButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(body->rightSwitchCardButton->GetGameObject()->ActiveSelf());
    StepUntil([&] { return PictureSize(body->charaIamge.Get()).first > 0; }, 600);
    EXPECT_EQ(PictureSize(body->charaIamge.Get()), std::make_pair(512, 720));
    Shot("card_introduction_popup");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
}

TEST_F(CardPopupsTest, TheEntrysArrowsSwitchCardsAndWrapAtBothEnds) {
    // The first argument is the card shown at the start, the list is the order the arrows follow.
    // No page is open: the call goes straight through the facade.
    AC::ShowCardIntroductionPopup(1001, {1001, 2001, 3001});
    auto* body = WaitForBody<CardIntroductionPopup>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->card.masterId, 1001);
    StepUntil([&] { return PictureSize(body->charaIamge.Get()).first > 0; }, 600);
    EXPECT_EQ(PictureSize(body->charaIamge.Get()), std::make_pair(512, 720));
    // Kept so that the wrap back to the first card is checked by its drawn name as well as by its
    // id.
    const std::string first = Shown(body->cardNameText);
    for (int expected : {2001, 3001, 1001}) {
        ASSERT_TRUE(TapButton(body->rightSwitchCardButton.Get()));
        Step(20);
        EXPECT_EQ(body->card.masterId, expected);
        // The ids are picked so that their thousands give the list position: 2001 / 1000 - 1 = 1,
        // 3001 gives 2 and 1001 gives 0.
        EXPECT_EQ(body->currentCardIndex, expected / 1000 - 1);
    }
    EXPECT_EQ(Shown(body->cardNameText), first);
    // The loop ended on the first card, so one step left has to wrap to the last.
    ASSERT_TRUE(TapButton(body->leftSwitchCardButton.Get()));
    Step(20);
    EXPECT_EQ(body->card.masterId, 3001);
}

// Rarity 1, talent up to 2: before the first raise the blocks 1 and 2 count, after raise i block
// i + 2; each row takes the first movie, voice or card story of its blocks.
TEST(CardIntroductionRows, EachTalentStepShowsItsFirstMovieVoiceOrStory) {
    DTO::DTOCardPotentialReward reward{};
    reward.assetId1 = 4;  // an item: not shown
    reward.assetId2 = CardIntroductionPopup::VOICE;
    reward.assetId3 = CardIntroductionPopup::STORY;
    reward.assetId4 = 4;
    // Blocks 1 and 2 hold an item and a voice, so the row for talent 0 takes the voice. Raise 1
    // adds block 3, the story. Raise 2 adds block 4, an item again, which gives no row: two rows,
    // not three.
    const auto rows = CardIntroductionPopup::RewardRows(reward, 1, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].talent, 0);
    EXPECT_EQ(rows[0].assetId, CardIntroductionPopup::VOICE);
    EXPECT_EQ(rows[1].talent, 1);
    EXPECT_EQ(rows[1].assetId, CardIntroductionPopup::STORY);
}

TEST(CardIntroductionPages, FewerThanThreePagesAreLaidTwiceForTheLoop) {
    struct Case {
        int pages, cells;
    };
    for (const auto& c : {Case{1, 2}, Case{2, 4}, Case{3, 3}})
        EXPECT_EQ(CardIntroductionPopup::CellCount(c.pages), c.cells) << c.pages;
    // The cell comes first, the page count second, and the result is the remainder: cell 3 of two
    // pages shows 3 % 2 = 1, so cells 1 and 3 share a page.
    EXPECT_EQ(CardIntroductionPopup::PageOf(3, 2), 1);
    EXPECT_EQ(CardIntroductionPopup::PageOf(1, 2), 1);
    EXPECT_EQ(CardIntroductionPopup::PageOf(2, 3), 2);
}

TEST(CardSummaryBar, TheLastLevelWithoutASpanShowsFull) {
    // The arguments are the experience, the level's start and the next level's start: (150 - 100)
    // / (200 - 100) = 0.5.
    EXPECT_FLOAT_EQ(CardDetailPopup::LevelFraction(150, 100, 200), 0.5f);
    // A start equal to the next start would divide by zero, and a next start below it gives a
    // negative span; both count as a full bar.
    EXPECT_FLOAT_EQ(CardDetailPopup::LevelFraction(900, 900, 900), 1.0f);
    EXPECT_FLOAT_EQ(CardDetailPopup::LevelFraction(900, 900, 800), 1.0f);
}

// The two bodies no screen opens yet: each button tells its fixed notice, and OK only closes it.
TEST_F(CardPopupsTest, TheBondAndStoryBodiesOpenTheirNoticesAndOkOnlyCloses) {
    Components::RegisterCardPopupTemplates();
    struct Case {
        std::string_view body;
        const char* button;
        const char* title;
        const char* text;
    } const cases[] = {
        {Components::CardKizunaPopup::TEMPLATE, "きずな2", "獲得方法", "「OOO」イベントで獲得できます。"},
        {Components::CardStoryPopup::TEMPLATE, "ストーリー", "ストーリー再生",
         "「タイトルタイトル」\nを再生しますか？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* body = Engine::Instantiate(c.body, canvas->GetTransform());
        ASSERT_TRUE(body);
        Step(2);
        ASSERT_TRUE(TapLabel(c.button));
        Step(30);
        auto popups = TestSupport::OpenPopups();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].title, c.title);
        EXPECT_EQ(popups[0].text, c.text);
        ASSERT_TRUE(TestSupport::TapButton("OK"));
        Step(40);
        EXPECT_TRUE(TestSupport::OpenPopups().empty());
        // Removed at once, so the next case starts without this body's labels on the canvas.
        Engine::Object::DestroyImmediate(body);
    }
}

// The inner frame shows its content in the card frame or the plain one, under the card frame's
// border or over the plain frame's back; either close button hides both frames and takes the
// content away at once.
TEST_F(CardPopupsTest, AnInnerFrameShowsOneContentAndItsCloseButtonTakesItAway) {
    for (const bool framed : {true, false}) {
        auto* made = Engine::Instantiate(Components::InnerPopup::TEMPLATE, canvas->GetTransform());
        auto* inner = made ? made->GetComponent<Components::InnerPopup>() : nullptr;
        ASSERT_TRUE(inner);
        // An unknown template yields null and leaves the frame usable, as the next call shows.
        EXPECT_EQ(inner->Show("no such template", framed), nullptr);
        // The bond content goes in first so that the story content below has something to replace.
        ASSERT_TRUE(inner->Show(Components::CardKizunaPopup::TEMPLATE, framed));
        auto* shown = inner->ShowAs<Components::CardStoryPopup>(Components::CardStoryPopup::TEMPLATE, framed);
        ASSERT_TRUE(shown) << framed;
        Step(2);
        EXPECT_EQ(Engine::FindObjectOfType<Components::CardKizunaPopup>(), nullptr)
            << "one content at a time";
        EXPECT_EQ(inner->popupType, framed);
        EXPECT_EQ(inner->popup.Get(), shown->GetGameObject());
        auto* frame = framed ? inner->cardFramePopup.Get() : inner->cardNormlPopup.Get();
        auto* other = framed ? inner->cardNormlPopup.Get() : inner->cardFramePopup.Get();
        EXPECT_TRUE(frame->ActiveSelf());
        EXPECT_FALSE(other->ActiveSelf());
        EXPECT_EQ(shown->GetTransform()->Parent(), frame->GetTransform());
        // Siblings are drawn in order: index 0 puts the content before the card frame's border,
        // index 1 after the plain frame's back.
        EXPECT_EQ(shown->GetTransform()->GetSiblingIndex(), framed ? 0 : 1);
        Shot(framed ? "inner_popup_card_frame" : "inner_popup_plain");
        ASSERT_TRUE(TapButton(framed ? inner->closeCardFramePopup.Get() : inner->closeCardNormlPopup.Get()));
        // Checked with no further steps after the tap, since closing must not leave the content
        // for a later frame.
        EXPECT_FALSE(inner->cardFramePopup->ActiveSelf());
        EXPECT_FALSE(inner->cardNormlPopup->ActiveSelf());
        EXPECT_EQ(inner->popup.Get(), nullptr);
        EXPECT_EQ(Engine::FindObjectOfType<Components::CardStoryPopup>(), nullptr);
        Engine::Object::DestroyImmediate(made);
        Step(15);  // past the button's tap guard
    }
}

}  // namespace
