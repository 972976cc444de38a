/*
 * Checks the facade's entry points for popups, overlays, the footer bar, sprites and tips against
 * fake bundles and a small master table. The facade keeps much of its state in statics, so the
 * fixture clears it both before and after a test. Loads happen in two steps: a call leaves a
 * request with the fake bundles, and AnswerAll then completes or fails it, so tests can check what
 * is shown in between. Popups and overlays also need frames to pass before they have finished
 * opening or closing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "Assets/Texture2D.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "MasterDataFixture.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/SpriteRenderer.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "masterdata/records/DTOTips.h"
#include "model/LocalData.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/UIPresenter.h"
#include "ui/tips/DownloadProgress.h"

using namespace Engine;

namespace {

// Tests compare these sprites by pointer, so the blank 4 x 4 texture is enough.
std::shared_ptr<Sprite> MakeSprite(const std::string& name) {
    return Sprite::Create(std::make_shared<Texture2D>(4, 4, name), Rect{0, 0, 4, 4}, {0.5f, 0.5f},
                          Sprite::DEFAULT_PIXELS_PER_UNIT, name);
}

class FacadeTest : public UiTest::Fixture {
protected:
    // Clears static state that an earlier test in the same process may have left, then registers
    // the footer's builder so that a template asset naming it can be built.
    void SetUp() override {
        UiTest::Fixture::SetUp();
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        AC::activePopupCount = 0;
        AC::ResetOverlays();
        Footer::RegisterTemplate();
        Footer::DestoryInstance();
        // The only tip in the table. Its page type, 4, is the value of TipsPageType::Trophy, which
        // the first-access test asks for.
        DTO::DTOTips tip;
        tip.id = 1;
        tip.pageType = 4;
        tip.image = "a";
        tip.description = "A";
        master.Put<DTO::DTOTips>("tips", std::vector<DTO::DTOTips>{tip});
    }
    // Overlays and the footer are removed before the base fixture is torn down, and the static
    // lists and counter are emptied for the next test.
    void TearDown() override {
        AC::ResetOverlays();
        Footer::DestoryInstance();
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        AC::activePopupCount = 0;
        UIPresenter::Uninstall();
        UiTest::Fixture::TearDown();
    }
    static void Back() {
        InputSimulator sim;
        sim.KeyPress(KeyCode::Escape);
        sim.Run();
    }
    // Gives an empty string when the popup has no body or the body no text. Inactive children are
    // searched too, because a popup is read here before it is opened.
    static std::string BodyText(Popup* popup) {
        auto* body = popup->bodyInstanceObject.Get();
        auto* text = body ? body->GetComponentInChildren<Text>(true) : nullptr;
        return text ? text->GetText() : std::string{};
    }

    TestSupport::MasterDataFixture master;
    // Records each request. A name missing from its bundles map fails when answered, `pending`
    // sets the number of downloads the overlay sees, and `immediate` makes loads finish without
    // AnswerAll.
    UiTest::FakeBundles bundles;
};

TEST_F(FacadeTest, TextPopupClosesWithTheBackKey) {
    std::vector<std::string> journal;
    auto* popup = AC::Popup("確認", "<color=#FF6666FF>APが不足しています。</color>");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->GetText(), "確認");
    EXPECT_EQ(BodyText(popup), "<color=#FF6666FF>APが不足しています。</color>");
    // Options are set before Open. The cancel delegate writes to the journal, which shows that the
    // back key takes the same path as the cancel button.
    PopupOptions options;
    options.cancelButtonTitle = "キャンセル";
    options.cancelButtonDelegate = [&] { journal.push_back("cancel"); };
    options.okButtonTitle = "OK";
    popup->SetOptions(options);
    popup->Open();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf() == false);
    // The opening gets its frames before the back key is sent, and the closing gets as many before
    // the list is checked.
    Step(30);
    EXPECT_TRUE(Popup::OnNativeBackButton());
    Step(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"cancel"}));
    EXPECT_TRUE(Popup::popupList().empty());

    // The body form keeps the caller's body and stays hidden until opened.
    auto* body = PopupTemplates::CreateTextBody("body");
    // The popup takes the given body object itself, not a copy, as the pointer comparison shows.
    auto* second = AC::Popup("題", body, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->bodyInstanceObject.Get(), body);
    EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
}

TEST_F(FacadeTest, AFullPopupKeepsTheWholeCanvasWhateverSizeItsOptionsAsk) {
    // Reads the size of the popup's frame, not of the whole popup object.
    const auto frameSize = [](Popup* popup) {
        return popup->popupObject->GetTransform()->AsRect()->SizeDelta();
    };
    for (auto size : {PopupTypes::Size::S, PopupTypes::Size::L}) {
        PopupOptions options;
        options.size = size;
        options.okButtonTitle = "OK";
        auto* full = AC::Popup("全画面", PopupTemplates::CreateTextBody("本文"), true);
        ASSERT_NE(full, nullptr);
        // The size option is applied by SetOptions, so the frame is measured after it. A full
        // popup must stay at 1136 x 640 for S and L alike.
        full->SetOptions(options);
        EXPECT_EQ(frameSize(full).x, 1136.0f);
        EXPECT_EQ(frameSize(full).y, 640.0f);
        auto* framed = AC::Popup("枠", PopupTemplates::CreateTextBody("本文"), false);
        ASSERT_NE(framed, nullptr);
        framed->SetOptions(options);
        // The same options on a framed popup do change its width, which proves that the size was
        // really asked for above.
        EXPECT_EQ(frameSize(framed).x, PopupTypes::DefaultSizeList()[size].x);
    }
}

TEST_F(FacadeTest, LoadingOverlayIsMadeOnceAndHidesOnOneCall) {
    // Hiding before anything was shown must be harmless and leave the overlay hidden.
    AC::HideLoading();
    EXPECT_FALSE(AC::IsLoadingShown());
    AC::ShowLoading();
    // Shows are not counted: after two of them a single hide is enough.
    AC::ShowLoading();
    EXPECT_TRUE(AC::IsLoadingShown());
    AC::HideLoading();
    EXPECT_FALSE(AC::IsLoadingShown());
}

// A running client keeps no log of these calls: only a test that asks for one gets it.
TEST_F(FacadeTest, EntryPointsFromBelowAreNotedOnlyWhileATestRecords) {
    const auto callAll = [] {
        AC::ShowLoading();
        AC::HideLoading();
        AC::UserAuth();
        AC::BackTopPage();
        AC::PopupResourceRenew();
    };
    // The first round runs with recording off and must leave no trace.
    callAll();
    EXPECT_TRUE(AC::StandInCalls().empty());
    AC::RecordStandInCalls(true);
    callAll();
    EXPECT_EQ(AC::StandInCalls(), (std::vector<std::string>{"ShowLoading", "HideLoading", "UserAuth",
                                                            "BackTopPage", "PopupResourceRenew"}));
    // Turning recording off also empties the list, and calls made afterwards are not added.
    AC::RecordStandInCalls(false);
    EXPECT_TRUE(AC::StandInCalls().empty());
    AC::ShowLoading();
    EXPECT_TRUE(AC::StandInCalls().empty());
    AC::HideLoading();
}

TEST_F(FacadeTest, DownloadProgressCountsTheLargestBatchSinceShow) {
    AC::HideDownloadProgress();
    EXPECT_EQ(AC::DownloadProgressOverlay(), nullptr) << "hiding before showing makes nothing";

    AC::ShowDownloadProgress();
    auto* overlay = AC::DownloadProgressOverlay();
    ASSERT_NE(overlay, nullptr);
    Step();
    EXPECT_EQ(overlay->_canvasGroup->alpha, 0.0f) << "transparent until downloads exist";

    // The largest pending count since Show is the total, and progress is the part of it already
    // gone. With 5 pending the total is 5 and the text 0%; with 3 left it is (5 - 3) / 5 = 40%.
    bundles.pending = 5;
    Step();
    EXPECT_EQ(overlay->_canvasGroup->alpha, 1.0f);
    EXPECT_EQ(overlay->_progressText->GetText(), "0%");
    bundles.pending = 3;
    Step();
    EXPECT_EQ(overlay->_progressText->GetText(), "40%");
    // More downloads than before raise the total to 7, so progress falls back to 0% instead of
    // going negative.
    bundles.pending = 7;
    Step();
    EXPECT_EQ(overlay->_totalAsset, 7);
    EXPECT_EQ(overlay->_progressText->GetText(), "0%");

    // A new Show starts a new batch with the same object.
    AC::ShowDownloadProgress();
    EXPECT_EQ(AC::DownloadProgressOverlay(), overlay);
    EXPECT_EQ(overlay->_totalAsset, 0);
    // The total was set to 0 by the new Show, so the earlier 7 no longer counts: 4 pending and
    // then 1 gives 3 / 4 = 75%.
    bundles.pending = 4;
    Step();
    bundles.pending = 1;
    Step();
    EXPECT_EQ(overlay->_progressText->GetText(), "75%");

    // Hiding writes 100% at once although one download is still pending, and the object stays
    // active for a moment so the text can be seen.
    AC::HideDownloadProgress();
    EXPECT_EQ(overlay->_progressText->GetText(), "100%");
    Step();
    EXPECT_TRUE(overlay->GetGameObject()->ActiveSelf());
    // The overlay must be switched off by the end of this short wait, not on the first frame after
    // the hide.
    RunFor(0.15);
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf());
}

TEST_F(FacadeTest, BarIsRequestedOnceAndRetriedAfterAFailedLoad) {
    AC::CreateFooter();
    AC::CreateFooter();
    EXPECT_EQ(bundles.requests.size(), 1u) << "a second call while loading asks nothing";
    // The failure must also clear the loading state, or the later call would be taken for a repeat
    // and ask nothing.
    bundles.AnswerAll();  // no such bundle: the load fails
    EXPECT_FALSE(AC::IsFooterCreated());
    EXPECT_EQ(Footer::Instance(), nullptr) << "no empty bar is made";

    // The bundle and the builder share one name: the asset found under it names the template
    // registered in SetUp, from which the bar is built.
    bundles.bundles[std::string(Footer::TEMPLATE)] = {
        std::make_shared<TemplateAsset>("footer", std::string(Footer::TEMPLATE))};
    AC::CreateFooter();
    EXPECT_EQ(bundles.requests.size(), 2u) << "the next call tries again";
    bundles.AnswerAll();
    Step();
    auto* footer = Footer::Instance();
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(AC::IsFooterCreated());
    // With the bar already made, CreateFooter only shows it again; the request count stays at 2.
    footer->SetVisible(false);
    AC::CreateFooter();
    EXPECT_EQ(bundles.requests.size(), 2u);
    EXPECT_TRUE(footer->GetGameObject()->ActiveSelf());
}

TEST_F(FacadeTest, SetSpriteShowsThePlaceholderUntilTheImageArrives) {
    auto placeholder = MakeSprite("card_s_dummy");
    // Stands in for the built-in picture, registered under the path SetSprite looks up for this
    // card type.
    Resources::Register("textures/icon/card_s_dummy", placeholder);
    auto* image = GameObject::CreateUI("Image", canvas->GetTransform())->AddComponent<Image>();
    int done = 0, failed = 0;

    // Id "0" means no picture: the placeholder stays and the success callback runs within the
    // call.
    AC::SetSprite(
        AC::SpriteType::CardS, "0", image, [&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(image->GetSprite(), placeholder);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(bundles.requests.empty()) << "id 0 loads nothing";

    // The bundle lacks the picture: the error is reported and the placeholder stays.
    AC::SetSprite(
        AC::SpriteType::CardS, "120001", image, [&] { ++done; }, [&] { ++failed; });
    // The card type picks the folder: CardS asks under card/s, CardM below under card/m.
    EXPECT_EQ(bundles.requests.back(), "partial/textures/card/s/120001");
    bundles.AnswerAll();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(image->GetSprite(), placeholder);

    auto card = MakeSprite("120001");
    bundles.bundles["partial/textures/card/s/120001"] = {card};
    // The earlier failure is not remembered: the same id is requested again and now succeeds,
    // bringing `done` to 2 while `failed` stays at 1.
    AC::SetSprite(
        AC::SpriteType::CardS, "120001", image, [&] { ++done; }, [&] { ++failed; });
    bundles.AnswerAll();
    EXPECT_EQ(image->GetSprite(), card);
    EXPECT_EQ(done, 2);

    // The same into a sprite renderer of the scene.
    auto* renderer = GameObject::Create("Figure")->AddComponent<SpriteRenderer>();
    bundles.bundles["partial/textures/card/m/5"] = {card};
    // From here loads complete inside the call, so the renderer can be checked without AnswerAll.
    bundles.immediate = true;
    AC::SetSprite(AC::SpriteType::CardM, "5", renderer);
    EXPECT_EQ(renderer->sprite, card);
    // Registered resources are static, so the placeholder must not stay behind for other tests.
    Resources::Reset();
}

TEST_F(FacadeTest, FirstAccessTipsShowOncePerPageType) {
    // The page types already shown live in static data; clearing them makes the next call a first
    // access whatever ran before.
    LocalData::showTipsPageTypes.reset();
    int closed = 0;
    AC::ShowTipsPopup(Zelvin::Game::EnumList::TipsPageType::Trophy, true, [&] { ++closed; });
    EXPECT_EQ(Popup::popupList().size(), 1u);
    // Page type 4 is now on record, so this call opens nothing.
    AC::ShowTipsPopup(Zelvin::Game::EnumList::TipsPageType::Trophy, true, [&] { ++closed; });
    EXPECT_EQ(Popup::popupList().size(), 1u);
    ASSERT_TRUE(LocalData::showTipsPageTypes);
    EXPECT_EQ(*LocalData::showTipsPageTypes, (std::vector<int>{4}));
    Step(30);
    EXPECT_TRUE(Popup::OnNativeBackButton());
    Step(30);
    // Both calls passed a callback that adds to the same counter, so a value of 1 shows that the
    // suppressed call did not run its own.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Popup::popupList().empty());
    LocalData::showTipsPageTypes.reset();
}

}  // namespace
