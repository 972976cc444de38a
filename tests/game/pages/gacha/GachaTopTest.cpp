/*
 * Opens the gacha pages on fixture data, works them with simulated taps and drags, and checks the
 * texts, popups, number of draws and player data that follow. A test that needs another player or
 * another clock sets it before it opens the page, so that the page starts on the changed state.
 * Time passes through counted steps, so a check moved ahead of its Step or Settle would look at a
 * page still in motion. The parameterised part hands a prepared draw reply to the animation scene,
 * reads the visible figures back as short strings, taps through the cards and compares the
 * recorded events with a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Material.h"
#include "Assets/Texture2D.h"
#include "FakeBundles.h"
#include "GachaPageTest.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Scroller/Scroller.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/GachaDraw.h"
#include "pages/gacha/GachaAnimation.h"
#include "pages/gacha/GachaAnimationScene.h"
#include "pages/gacha/GachaConfirmPopup.h"
#include "pages/gacha/GachaExecuteButton.h"
#include "pages/gacha/GachaFriendPopup.h"
#include "pages/gacha/GachaRatePopup.h"
#include "pages/gacha/GachaResultPopup.h"
#include "pages/gacha/GachaResultScene.h"
#include "pages/gacha/GachaRewardThumbnail.h"
#include "pages/gacha/GachaSelectScroller.h"
#include "pages/gacha/GachaTicketPopupCell.h"
#include "pages/gacha/GachaTopScene.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/TextBase.h"

namespace {

using GachaTest::GachaTopTest;
using GachaTest::Json;
using Page::Gacha::GachaExecuteButton;
using Page::Gacha::GachaTopScene;

// OpenTop without an id leaves the choice to the page, which takes the first entry of its list,
// here gacha 1. Its single option costs 1500, so Prices holds one string.
TEST_F(GachaTopTest, OffersTheGachasInTermWithTheFirstOnesButtons) {
    auto* page = OpenTop();
    ASSERT_NE(page, nullptr);
    // 4 is the tutorial's, 7 ended in June.
    EXPECT_EQ(page->_gachaIdList, (std::vector<int>{1, 2, 3, 5, 6, 8}));
    EXPECT_EQ(page->_currentGachaId, 1);
    EXPECT_EQ(Prices(*page), (std::vector<std::string>{"1500"}));
    // The beginner gacha ends seven days after the tutorial.
    EXPECT_EQ(TextOf(page->_termLimitText), "12/25(金) 10:00");
    // The fourth notice ended in January.
    EXPECT_EQ(page->_informationList.size(), 3u);
    Shot("gacha_top_common");
}

// The list is 1, 2, 3, 5, 6, 8, so gacha 8 sits at zero-based index 5. The carousel has to agree
// with the page on that position, not only on the id.
TEST_F(GachaTopTest, AnInitialGachaOpensOnItAndAnUnknownOneOnTheFirst) {
    auto* page = OpenTop(8);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_currentGachaId, 8);
    EXPECT_EQ(Prices(*page), (std::vector<std::string>{"100", "3000"}));
    // Unlike gacha 1, which shows an end time, gacha 8 shows no term limit, so the whole view is
    // hidden and not merely emptied.
    EXPECT_FALSE(page->_termLimitView->ActiveSelf());
    EXPECT_EQ(page->_gachaSelectScroller->_selectedIndex, 5);
}

// The listener is added after the page is open, so the list holds only what the drag selects.
// Comparing the whole vector proves both the target and the number of events: a carousel that
// reported logos passed on the way, or the same logo twice, would give more than one entry.
TEST_F(GachaTopTest, ADragSnapsToOneLogoAndSelectsItOnce) {
    auto* page = OpenTop();
    ASSERT_NE(page, nullptr);
    std::vector<int> selected;
    page->_gachaSelectScroller->OnChangeSelectedGachaIdEvent.AddListener(
        [&](int id) { selected.push_back(id); });
    auto* list = page->_gachaSelectScroller->_scroller.Get();
    Engine::InputSimulator sim;
    ASSERT_TRUE(sim.Drag(list->GetGameObject(), {0.0f, 110.0f}, 20, 10));
    sim.Run();
    // The drag leaves the list between logos. These steps give the snap time to come to rest
    // before the selection and the prices are read.
    Step(60);
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_EQ(page->_currentGachaId, 2);
    // The third option takes a ticket the player does not hold: one ticket per card.
    EXPECT_EQ(Prices(*page), (std::vector<std::string>{"300", "3000", "1"}));
}

// Both taps on the next button are made before the first jump has had time to finish. Only the
// first counts: from gacha 1 the selection goes to 2, and a second accepted tap would have added
// 3.
TEST_F(GachaTopTest, ArrowsAndLogosJumpAndAJumpDuringAJumpIsIgnored) {
    auto* page = OpenTop();
    ASSERT_NE(page, nullptr);
    auto* carousel = page->_gachaSelectScroller.Get();
    std::vector<int> selected;
    carousel->OnChangeSelectedGachaIdEvent.AddListener([&](int id) { selected.push_back(id); });
    Engine::InputSimulator sim;
    ASSERT_TRUE(sim.Tap(carousel->_nextButton->GetGameObject()));
    ASSERT_TRUE(sim.Tap(carousel->_nextButton->GetGameObject()));
    sim.Run();
    // The jump must be over before the next tap, or the tap on the previous button would be
    // ignored as well and the list would stay at 2 alone.
    Step(30);
    EXPECT_EQ(selected, (std::vector<int>{2}));
    ASSERT_TRUE(sim.Tap(carousel->_prevButton->GetGameObject()));
    sim.Run();
    Step(30);
    EXPECT_EQ(selected, (std::vector<int>{2, 1}));
}

// Gacha 2 costs 300, 3000 or one ticket, and button index 1 is the 3000 option. The popup works
// the sum out for the player: 7500 held, less 3000, leaves 4500, with the difference shown in
// brackets.
TEST_F(GachaTopTest, ATenDrawConfirmsAndDrawsOnceHoweverOftenOkIsPressed) {
    auto* page = OpenTop(2);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapDrawButton(*page, 1));
    auto* confirm = Confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(TextOf(confirm->_confirmText), "10回、ガチャを引きますか？");
    EXPECT_EQ(TextOf(confirm->_currentCurrencyNumText), "7500");
    EXPECT_EQ(TextOf(confirm->_afterPullingCurrencyNumText), "4500");
    EXPECT_EQ(TextOf(confirm->_differenceCurrencyNumText), "(-3000)");
    // The balance covers the price, so the note that a shortage would show is expected to read as
    // hidden.
    EXPECT_EQ(TextOf(confirm->_alertText), "(hidden)");
    auto* popup = Popup::popupList().back().Get();
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    // A second press on the closing popup sends nothing more.
    if (popup && popup->GetGameObject()->ActiveSelf()) TestSupport::PressButton("OK", 1);
    Settle();
    EXPECT_EQ(Draws(), 1);
    // The draw is also checked in the fake server's own state. Free and paid diamonds are added
    // up, because the test fixes what is left in total, 7500 - 3000 = 4500, and not which of the
    // two paid for it.
    const auto state = api.FindGameState(playerId);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->user["Currency"][0]["free"].get<int>() + state->user["Currency"][0]["paid"].get<int>(),
              4500);
}

// Each case opens a gacha the player cannot afford and reads the confirmation. `after` may be
// negative: 2500 diamonds against a price of 3000 give -500, and 100 friend coins against 200 give
// -100. `buttons` lists the titles in popup order, so the way out offered next to cancel is part
// of the check.
TEST_F(GachaTopTest, ShortagesLeadToThePurchaseOrTheFriendsOrNowhere) {
    struct Case {
        int gachaId;
        std::size_t button;
        std::string label, balance, after, note;
        std::vector<std::string> buttons;
    };
    // Free diamonds go to 0, so the 2500 shown for gacha 8 cannot include free ones. The friend
    // coins are set to 100, half the price of gacha 5.
    SetPlayer([](Json& user) {
        user["friend"] = 100;
        user["Currency"][0]["free"] = 0;
    });
    for (const Case& c : std::vector<Case>{
             {8,
              1,
              "<color=#F5A5B0>有償</color>ダイヤ",
              "2500",
              "-500",
              "※ダイヤが足りません。購入しますか？",
              {"キャンセル", "ダイヤ購入"}},
             {5,
              0,
              "フレンドコイン",
              "100",
              "-100",
              "※フレンドコインが足りません。",
              {"キャンセル", "フレンド一覧へ"}},
         }) {
        SCOPED_TRACE(c.gachaId);
        auto* page = OpenTop(c.gachaId);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(TapDrawButton(*page, c.button));
        auto* confirm = Confirmation();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(TextOf(confirm->_currencyLabelText), c.label);
        EXPECT_EQ(TextOf(confirm->_currentCurrencyNumText), c.balance);
        EXPECT_EQ(TextOf(confirm->_afterPullingCurrencyNumText), c.after);
        EXPECT_EQ(TextOf(confirm->_alertText), c.note);
        // Button entries with an empty title are left out, so the comparison covers only the
        // buttons that carry a label.
        std::vector<std::string> titles;
        for (const auto& info : *Popup::popupList().back()->options->buttonInfoList)
            if (!info.title.empty()) titles.push_back(info.title);
        EXPECT_EQ(titles, c.buttons);
        if (c.gachaId == 8) Shot("gacha_confirm_short");
        ASSERT_TRUE(TestSupport::PressButton("キャンセル"));
        Step(30);
        // Each case opens its own page. The old one is destroyed, and two steps pass, before the
        // next OpenTop, so that taps and popups of the next case belong to the new page alone.
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
    // Checked once after the loop: both confirmations were cancelled, so a single draw sent by
    // either case would show here.
    EXPECT_EQ(Draws(), 0);
}

// The keys "card" and "Card" differ only in case and are separate values: the first is set to 50,
// the second is the list of cards held. With 48 cards in the list, a draw of ten would reach 58,
// which is over 50.
TEST_F(GachaTopTest, AFullBoxStopsADiamondDrawButNotAFriendDraw) {
    SetPlayer([](Json& user) {
        user["card"] = 50;
        Json cards = Json::array();
        for (int i = 1; i <= 48; ++i)
            cards.push_back({{"id", i},
                             {"masterId", 1001},
                             {"experience", 0},
                             {"talent", 0},
                             {"flagProtection", 0},
                             {"flagPotential", 0},
                             {"createdAt", "2026-12-01 05:00:00"},
                             {"deletedAt", ""}});
        user["Card"] = cards;
    });
    auto* page = OpenTop(2);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapDrawButton(*page, 1));
    // Asserted before back() is called, since calling back() on an empty list is undefined
    // behaviour.
    ASSERT_FALSE(Popup::popupList().empty());
    EXPECT_EQ(Popup::popupList().back()->titleText->GetText(), "カード所持上限");
    Shot("gacha_capacity_full");
    ASSERT_TRUE(TestSupport::PressButton("キャンセル"));
    Step(30);
    // The refusal depends on the chosen option, not on the gacha: the 300 option of the same gacha
    // still gets as far as the confirmation with the same 48 cards.
    ASSERT_TRUE(TapDrawButton(*page, 0));
    EXPECT_NE(Confirmation(), nullptr);
}

// The result of this draw appears on a canvas of the top page itself, so the test keeps using the
// same `page` pointer after the draw. Settle lets the request finish, and the further steps let
// the result canvas come up.
TEST_F(GachaTopTest, AFriendDrawShowsItsCardsInPlaceAndMergesOnOk) {
    auto* page = OpenTop(5);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Prices(*page), (std::vector<std::string>{"200"}));
    ASSERT_TRUE(TapDrawButton(*page, 0));
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Settle();
    Step(90);
    EXPECT_EQ(Draws(), 1);
    ASSERT_TRUE(page->_gachaFriendCanvas->ActiveSelf());
    Shot("gacha_friend_result");
    ASSERT_TRUE(TapLabel("OK"));
    Step(10);
    EXPECT_FALSE(page->_gachaFriendCanvas->ActiveSelf());
    // The price was 200, and the player data holds 440 friend coins once the result has been
    // closed with OK.
    EXPECT_EQ(LocalData::User->friend_, 440);
}

// The stored count says option 1 of gacha 8 has been drawn 3 times, which uses it up. Counts
// belong to one option, so the second button of the same gacha has to stay enabled.
TEST_F(GachaTopTest, AnExhaustedOptionIsDisabledAndItsButtonComesBackAtFullColour) {
    SetPlayer([](Json& user) {
        user["Gacha"] = {{"Count", Json::array({{{"id", 1},
                                                 {"masterId", 8},
                                                 {"gachaDetailId", 1},
                                                 {"drawCount", 3},
                                                 {"drawnAt", "2026-12-21 09:00:00"}}})}};
    });
    auto* page = OpenTop(8);
    ASSERT_NE(page, nullptr);
    // The page keeps its buttons in a cache and uses them again for the next gacha. The pointer is
    // held across the switch on purpose: the same object must first show the exhausted option and
    // then a usable one.
    auto* button = page->_gachaExecuteButtonCaches[0].Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->_button->IsEnable());
    EXPECT_FALSE(button->_limitedGachaInfoView->ActiveSelf());
    // A copy of the colour while the button is disabled. Its red part lies below 1, which makes
    // the later check for exactly 1 meaningful.
    const Engine::Color dimmed = button->_currencyIconImage->GetColor();
    EXPECT_LT(dimmed.r, 1.0f);
    // The other option of the gacha: the paid-only 10-draw.
    EXPECT_TRUE(page->_gachaExecuteButtonCaches[1]->_button->IsEnable());
    // Gacha 2 now fills the same buttons. If only the enabled state were reset and not the tint,
    // the icon would stay dim on an option that can be drawn.
    page->DisplayGachaUiBy(2);
    EXPECT_TRUE(button->_button->IsEnable());
    EXPECT_FLOAT_EQ(button->_currencyIconImage->GetColor().r, 1.0f);
    // Gacha 2 has three options, at indexes 0 to 2, so there is no button 5 to tap and the helper
    // returns false.
    EXPECT_FALSE(TapDrawButton(*page, 5));
}

TEST_F(GachaTopTest, TheDetailPopupShowsThePickupAndTheRates) {
    auto* page = OpenTop(8);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapLabel("ガチャ詳細"));
    Step(40);
    ASSERT_FALSE(PopupTab::popupTabList().empty());
    auto* popup = PopupTab::popupTabList().back().Get();
    // Gacha 8 has no notice: pickup and rates only.
    ASSERT_EQ(popup->bodyInstanceObjectList.size(), 2u);
    // The rates are the second body of the tabbed popup. The size check above has to come first,
    // as it makes index 1 valid.
    auto* rates = popup->bodyInstanceObjectList[1]->GetComponent<Page::Gacha::GachaRatePopup>();
    ASSERT_NE(rates, nullptr);
    // The texts are gathered with `true`, which includes inactive objects. That matters because
    // the rates tab is not brought to the front until its label is tapped further down.
    std::vector<std::string> texts;
    for (auto* text : rates->oddsParent->GetGameObject()->GetComponentsInChildren<Engine::Text>(true))
        texts.push_back(text->GetText());
    // Looks for an exact match anywhere in the list, so neither the order of the rows nor repeated
    // texts affect the result.
    auto has = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has("■ガチャ8のカード 提供割合"));
    EXPECT_TRUE(has("★3"));
    EXPECT_TRUE(has("1.5%"));
    EXPECT_TRUE(has("0.75%"));
    EXPECT_TRUE(has("85%"));
    ASSERT_TRUE(TapLabel("提供割合"));
    Step(20);
    Shot("gacha_detail_rates");
}

// The remaining time is shortened to what matters: less than an hour is given in minutes alone,
// while a long term is given in days and hours without minutes. The expected order puts the ticket
// that runs out first at the top.
TEST_F(GachaTopTest, TheTicketPopupListsTheLiveTicketsWithTheirTimeLeft) {
    auto* page = OpenTop(6);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_currentTicketId, 2);
    ASSERT_TRUE(TapLabel("チケット期限"));
    Step(40);
    ASSERT_FALSE(Popup::popupList().empty());
    auto* body = Popup::popupList().back()->bodyInstanceObject.Get();
    ASSERT_NE(body, nullptr);
    std::vector<std::string> left;
    for (auto* cell : body->GetComponentsInChildren<Page::Gacha::GachaTicketPopupCell>())
        left.push_back(cell->_expirationText->GetText());
    // The expired ticket is not listed.
    EXPECT_EQ(left, (std::vector<std::string>{"45分", "29日 19時間"}));
    Shot("gacha_ticket_expiry");
}

// The scene is opened directly with a prepared reply, so no draw is sent. The player already holds
// card 1002, which is what separates a card that is new from one that only appears for the first
// time in this draw.
TEST_F(GachaTopTest, TheResultMarksTheFirstCopyOfEachNewCardAndClosingCommitsTheDraw) {
    SetPlayer([](Json& user) {
        user["Card"] = Json::array({{{"id", 1},
                                     {"masterId", 1002},
                                     {"experience", 0},
                                     {"talent", 0},
                                     {"flagProtection", 0},
                                     {"flagPotential", 0},
                                     {"createdAt", "2026-12-01 05:00:00"},
                                     {"deletedAt", ""}}});
    });
    auto response = std::make_shared<API::Gacha::GachaDrawResponse>();
    // Expected marks in order: 1001 is new, the second 1001 is a repeat, 2001 is new, 1002 is
    // already held, and the diamonds that follow are no card. This gives true, false, true, false,
    // false.
    for (const int id : {1001, 1001, 2001, 1002})
        response->Reward.push_back({.assetId = 2, .referenceId = id, .assetNumber = 1});
    response->Reward.push_back({.assetId = 1, .referenceId = 1, .assetNumber = 50});
    // The reply carries its own User object with 4242 free diamonds. Finding that number in
    // LocalData::User therefore tells whether the reply has been merged.
    response->User = std::make_shared<User>();
    response->User->SetFreeDiamond(4242);
    auto param = std::make_shared<SceneChangeParam::GachaParam>();
    param->gachaDrawResponse = response;
    param->gachaDetail = {.id = 2, .times = 10, .parentGachaId = 2};
    auto* page = Open<Page::Gacha::GachaResultScene>("gacha_result", param);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
    Step(40);
    auto* popup = page->gachaResultPopup.Get();
    ASSERT_NE(popup, nullptr);
    auto* body = popup->bodyInstanceObject->GetComponent<Page::Gacha::GachaResultPopup>();
    ASSERT_NE(body, nullptr);
    // With more than one reward the popup uses its multi area, and the area for a single reward
    // stays hidden.
    EXPECT_FALSE(body->_rewardSingleArea->ActiveSelf());
    std::vector<bool> marks;
    for (auto* thumbnail : body->_rewardMultiArea->GetGameObject()
                               ->GetComponentsInChildren<Page::Gacha::GachaRewardThumbnail>())
        marks.push_back(thumbnail->_newImage->ActiveSelf());
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true, false, false}));
    // Nothing is merged before the popup closes.
    EXPECT_NE(LocalData::User->FreeDiamond(), 4242);
    Shot("gacha_result_ten");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(60);
    EXPECT_EQ(LocalData::User->FreeDiamond(), 4242);
}

// One row of the direction table: the draw reply to feed in and what the stage must show for it.
// The name also becomes part of the test name and picks the cases that take a screenshot.
struct DirectionCase {
    const char* name;
    std::vector<int> rewards;  // card masters, or 0 for a diamond reward
    std::optional<API::Gacha::GachaDirection> direction;
    // The duel's events in the order they are played. It stays empty when the reply brings no
    // direction.
    std::vector<std::string> duel;
    int taps;  // one a card: the last one's tap ends the direction
    // "character/texture motion" of each duellist and, at the first card, of the card's figure;
    // empty for a figure not shown.
    std::string right, left, rare;
};

// What the figure at `place` wears ("character/texture", as the fixture's textures tell) and
// plays on `track`; empty when the place is hidden.
std::string Figure(const Engine::ObjectRef<Engine::GameObject>& place, int track) {
    auto* go = place.Get();
    if (!go || !go->ActiveSelf()) return "";
    auto* figure = Page::Gacha::GachaAnimation::FigureAt(place);
    auto* skeleton = figure ? figure->GetComponent<Platform::Skeleton::SkeletonAnimation>() : nullptr;
    if (!skeleton || !skeleton->IsValid()) return "no figure";
    const auto& chara = skeleton->skeletonDataAsset->atlasAssets.at(0)->materials.at(0);
    // Resolve yields the material worn in place of the skeleton's own. If the two are the same,
    // nothing has been put on, and the answer stays "no texture".
    const auto worn = skeleton->CustomMaterialOverride().Resolve(chara);
    std::string text = "no texture";
    if (worn != chara && worn->MainTexture()) {
        const auto colour = worn->MainTexture()->GetPixel32(0, 0);
        text = std::to_string(colour.r / GachaTest::FIGURE_STEP) + "/" +
               std::to_string(colour.g / GachaTest::FIGURE_STEP);
    }
    // A track with nothing on it has no entry, so the motion is then reported as "still" instead
    // of reading a name through a null pointer.
    auto* entry = skeleton->state()->GetCurrent(track);
    return text + " " + (entry ? std::string(entry->AnimationName()) : "still");
}

// One page change per fixture: the last tap's hand-over to the result leaves its mask up.
class GachaDirectionTest : public GachaTopTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(GachaDirectionTest, TheDirectionRevealsEachCardOnATapAndEndsOnTheLast) {
    const DirectionCase& c = GetParam();
    // The scene's bundle download is replaced by one that reports completion at once. This has to
    // be in place before the scene is opened, because loading asks for it.
    _animationDownload = Page::Gacha::GachaAnimationScene::bundleDownload().Install(
        [](const std::vector<std::string>&, std::function<void()> done) { done(); });
    auto response = std::make_shared<API::Gacha::GachaDrawResponse>();
    for (const int id : c.rewards)
        response->Reward.push_back(id ? Logic::Reward{.assetId = 2, .referenceId = id, .assetNumber = 1}
                                      : Logic::Reward{.assetId = 1, .referenceId = 1, .assetNumber = 50});
    // Without a direction the reply's Gacha part is left unset, which is how the scene learns that
    // there is no duel to play.
    if (c.direction) response->Gacha = API::Gacha::Gacha{{*c.direction}};
    auto param = std::make_shared<SceneChangeParam::GachaParam>();
    param->gachaDrawResponse = response;
    // The figures stand on the stage: drawn by the main camera.
    DrawThroughMainCamera();
    auto* page = Open<Page::Gacha::GachaAnimationScene>("gacha_animation", param);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
    // The duel, then the first card's reveal.
    Step(80);
    if (std::string(c.name) == "LostRockDuel") Shot("gacha_direction_duel");
    // The wait is split in two so that a screenshot can fall within the duel. All cases wait the
    // same total, after which the first card has been revealed.
    Step(160);
    auto* direction = page->_gachaAnimation.Get();
    ASSERT_NE(direction, nullptr);
    // Collects the visible battle figures only and cuts each string at the first space, which
    // drops the motion and keeps "character/texture". LostRockDuel lists seven characters, and the
    // row must then read 1/1 to 5/1.
    std::vector<std::string> row;
    for (const auto& figure : direction->BattleChara)
        if (const auto worn = Figure(figure, 1); !worn.empty()) row.push_back(worn.substr(0, worn.find(' ')));
    std::vector<std::string> drawn;
    if (c.direction)
        for (std::size_t i = 0; i < std::min<std::size_t>(5, c.direction->charaIdList.size()); ++i)
            drawn.push_back(std::to_string(c.direction->charaIdList[i]) + "/1");
    EXPECT_EQ(row, drawn) << "the draw's characters in their common texture, five at most";
    EXPECT_EQ(Figure(direction->EventMarrowR, 1), c.right);
    EXPECT_EQ(Figure(direction->EventMarrowL, 1), c.left);
    EXPECT_EQ(Figure(direction->RareMarrow, 1), c.rare);
    // A card figure uses two tracks at once: its motion on track 1 and 00_reset on track 0. For
    // "1/1 00_wait_1" the string expected from track 0 is "1/1 00_reset".
    if (!c.rare.empty()) {
        EXPECT_EQ(Figure(direction->RareMarrow, 0), c.rare.substr(0, c.rare.find(' ')) + " 00_reset");
    }
    if (std::string(c.name) == "WonArmWrestling") Shot("gacha_direction_card");
    // The figures stand under the tap area: every tap reaches it.
    for (int tap = 0; tap < c.taps; ++tap) {
        Engine::InputSimulator sim;
        ASSERT_TRUE(sim.Tap(direction->testTap->GetGameObject()));
        sim.Run();
        Step(90);
    }
    // Splits the recorded events: EndCheck is counted, the events of the card reveal are dropped,
    // and what remains is the duel. `rfind(text, 0) == 0` tests whether the event begins with the
    // text, and the spelling MotionChage has to match the recorded one.
    std::vector<std::string> duel;
    int ends = 0;
    for (const auto& event : direction->_events) {
        if (event == "EndCheck")
            ++ends;
        else if (event != "RareBranch" && event != "CardChange" && event.rfind("MotionChage", 0) != 0)
            duel.push_back(event);
    }
    EXPECT_EQ(duel, c.duel);
    EXPECT_EQ(ends, c.taps) << ::testing::PrintToString(direction->_events);
    // The last card's tap, or no card to reveal, hands over to the result.
    EXPECT_EQ(ChangedTo(), "gacha_result");
    AbortChange();
}

using Direction = API::Gacha::GachaDirection;

// In the duels isRight tells on which side the winner stands. LostRockDuel has 0, so loser 2 is on
// the right and winner 1 on the left, while WonRockDuel has 1 and puts winner 3 on the right. The
// card figure follows from the first card: 1003 gives 1/3 and 1005 gives 1/5. Diamonds need no
// tap, so 1001, 0, 2001 takes two. The last argument names the tests, and googletest accepts only
// unique names of letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Directions, GachaDirectionTest,
    ::testing::Values(
        DirectionCase{"NoDirection", {1001, 0, 2001}, std::nullopt, {}, 2, "", "", "1/1 00_wait_1"},
        // The right-hand character loses: the left one is the winner.
        DirectionCase{"LostRockDuel",
                      {1001},
                      Direction{.charaIdList = {1, 2, 3, 4, 5, 6, 7},
                                .directionType = 1,
                                .winCharaId = 1,
                                .loseCharaId = 2,
                                .isRight = 0},
                      {"eventWait", "30_janken_rock", "30_janken_B"},
                      1,
                      "2/1 30_janken_B",
                      "1/1 31_janken_G",
                      "1/1 00_wait_1"},
        DirectionCase{
            "WonRockDuel",
            {1001},
            Direction{
                .charaIdList = {3, 4}, .directionType = 1, .winCharaId = 3, .loseCharaId = 4, .isRight = 1},
            {"eventWait", "30_janken_scissors", "30_janken_G"},
            1,
            "3/1 30_janken_G",
            "4/1 31_janken_B",
            "1/1 00_wait_1"},
        DirectionCase{"LostPointing",
                      {1001},
                      Direction{.charaIdList = {5}, .directionType = 2, .winCharaId = 5, .loseCharaId = 6},
                      {"eventWait", "30_finger_down", "30_look_way_B"},
                      1,
                      "6/1 30_look_way_B",
                      "5/1 31_look_way_G",
                      "1/1 00_wait_1"},
        DirectionCase{
            "WonArmWrestling",
            {1003, 1001},
            Direction{
                .charaIdList = {3, 4}, .directionType = 3, .winCharaId = 3, .loseCharaId = 4, .isRight = 1},
            {"eventWait", "30_arm_wrestling_G"},
            2,
            "3/1 30_arm_wrestling_G",
            "4/1 31_arm_wrestling_B",
            "1/3 31_stand"},
        DirectionCase{"Fall",
                      {1005, 1002},
                      Direction{.charaIdList = {1}, .directionType = 4, .winCharaId = 1},
                      {"eventWait", "30_fall_down"},
                      2,
                      "1/1 30_fall_down",
                      "",
                      "1/5 30_sit_down"},
        // No winner: nobody falls, the event still plays.
        DirectionCase{"FallWithoutWinner",
                      {1001},
                      Direction{.charaIdList = {1, 2}, .directionType = 4, .loseCharaId = 2},
                      {"eventWait", "30_fall_down"},
                      1,
                      "",
                      "",
                      "1/1 00_wait_1"},
        DirectionCase{"Worry",
                      {1001},
                      Direction{.charaIdList = {6}, .directionType = 5, .winCharaId = 6},
                      {"eventWait", "31_worry"},
                      1,
                      "",
                      "6/1 31_worry",
                      "1/1 00_wait_1"},
        DirectionCase{"NothingButDiamonds", {0}, std::nullopt, {}, 0, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The clock is moved past the end of every gacha before the page opens. The page must then open
// normally with an empty list and swap the gacha view for the note, and not fail on a missing
// first entry.
TEST_F(GachaTopTest, NoGachaOnOfferShowsANoteAndNoButtons) {
    SetTime("2031-06-01 10:00:00");
    auto* page = OpenTop();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->_gachaIdList.empty());
    EXPECT_TRUE(page->_noGachaView->ActiveSelf());
    EXPECT_FALSE(page->_gachaView->ActiveSelf());
    EXPECT_TRUE(Prices(*page).empty());
}

}  // namespace
