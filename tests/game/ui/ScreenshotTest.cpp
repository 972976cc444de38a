/*
 * Opens popups, overlays, the header, the carousel, web views and card widgets on a headless
 * renderer and saves a PNG of each state for a person to look at. Most steps follow one pattern:
 * fill master data and the shared user, open the widget, run the clock until its animation settles
 * or is half way, then call Shot. The pictures are not compared with anything, so the test results
 * rest on the checks between the shots. Popup lists, overlays, LocalData and installed fakes are
 * shared state, which each test or its fixture puts back so that the next picture starts from an
 * empty screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "Assets/TextAsset.h"
#include "Assets/Texture2D.h"
#include "Core/Application.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "FakeHeaderPlayer.h"
#include "FakeWidgetFacade.h"
#include "MasterDataFixture.h"
#include "Net/WebRequestManager.h"
#include "Render/RenderSystem.h"
#include "UI/CanvasGroup.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "WebView/DesktopWebView.h"
#include "WebView/FakeWebView.h"
#include "WebView/WebViewObject.h"
#include "app/Config.h"
#include "devserver/DevServer.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOCardSkill.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaLevel.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOLevel.h"
#include "masterdata/records/DTOPoint.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOShopDirect.h"
#include "masterdata/records/DTOShopItem.h"
#include "masterdata/records/DTOTips.h"
#include "masterdata/records/DTOTrophy.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "ui/Footer.h"
#include "ui/Palette.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/UIPresenter.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/cards/StatusWidgetTemplates.h"
#include "ui/cards/SyncroTalk.h"
#include "ui/gallan/GallanProfileController.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderPlayer.h"
#include "ui/icon/Icon.h"
#include "ui/popup/AssetPopups.h"
#include "ui/recovery/ApBpItemRecoveryPopup.h"
#include "ui/recovery/RecoveryPopup.h"
#include "ui/slider/ZelvinSliderBase.h"
#include "ui/tips/DownloadProgress.h"
#include "ui/tips/TipsController.h"
#include "ui/webview/WebViewPopup.h"
#include "ui/webview/ZelvinWebView.h"

using namespace Engine;

namespace {

// Pictures of the widgets for a person to look at; drawn headless at the design size.
class WidgetScreens : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        // The renderer is attached after the base fixture is up and detached before it goes down.
        // A failed attach ends this SetUp, and gtest then skips the test body but still runs
        // TearDown.
        RenderOptions options;
        options.width = 1136;
        options.height = 640;
        auto attached = RenderSystem::Attach(options);
        ASSERT_TRUE(attached) << attached.GetError().message;
        PopupTemplates::Register();
        // The open lists and the popup count are static and outlive a test. A leftover entry would
        // make popupList().back() return a popup of an earlier test, so they are cleared both
        // before and after.
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        AC::activePopupCount = 0;
    }
    void TearDown() override {
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        AC::activePopupCount = 0;
        RenderSystem::Detach();
        UiTest::Fixture::TearDown();
    }
    static void Shot(const std::string& name) {
        // create_directories accepts a folder that already exists, so each shot can call it. A
        // failed save is reported without stopping the test, and the remaining pictures are still
        // taken.
        std::filesystem::create_directories(UI_SCREENSHOTS);
        auto saved = RenderSystem::SaveScreenshot(std::string(UI_SCREENSHOTS) + "/" + name + ".png");
        EXPECT_TRUE(saved) << saved.GetError().message;
    }
};

TEST_F(WidgetScreens, PopupsOfEachSize) {
    struct Case {
        PopupTypes::Size size;
        const char* name;
    };
    for (const Case& c : {Case{PopupTypes::Size::S, "popup-S"}, Case{PopupTypes::Size::M, "popup-M"},
                          Case{PopupTypes::Size::L, "popup-L"}}) {
        SCOPED_TRACE(c.name);
        auto* popup = InstantiateAs<Popup>(PopupTemplates::POPUP, canvas->GetTransform());
        // Initialize places the title and body before SetOptions chooses the buttons and size, and
        // Open comes last. The tests below keep this order for every popup they build by hand.
        popup->Initialize("確認", PopupTemplates::CreateTextBody("ダイヤを50個使用してAPを回復しますか？"));
        PopupOptions opt;
        opt.cancelButtonTitle = "キャンセル";
        opt.okButtonTitle = "OK";
        opt.size = c.size;
        popup->SetOptions(opt);
        popup->Open();
        RunFor(0.5);
        Shot(c.name);
        popup->Close();
        // Lets the close animation end; otherwise the old popup would still be on screen in the
        // next size's picture.
        RunFor(0.5);
    }
}

TEST_F(WidgetScreens, TabbedPopup) {
    auto* tab = InstantiateAs<PopupTab>(PopupTemplates::POPUP_TAB, canvas->GetTransform());
    // Titles and bodies are paired by position, so both lists need the same length and order.
    tab->Initialize({"ダイヤを使用", "アイテムを使用"}, {PopupTemplates::CreateTextBody("ダイヤで回復"),
                                                         PopupTemplates::CreateTextBody("アイテムで回復")});
    PopupTabOptions opt;
    opt.cancelButtonTitle = "キャンセル";
    opt.okButtonTitle = "OK";
    tab->SetOptions(opt);
    tab->Open();
    RunFor(0.5);
    Shot("popup-tab");
}

TEST_F(WidgetScreens, HeaderLayoutsAndFooter) {
    const DateTime now{2030, 5, 1, 12, 0, 0};
    SetWallClock(now);
    // The wall clock and the game's own time are set to the same moment, so the recovery timers in
    // the header read the same on every run.
    Zelvin::Game::GameDateTime::Reset(now);
    UiTest::FakeHeaderPlayer player;
    player.level = 24;
    player.diamond = 1250;
    player.tickets = 3;
    Components::IHeaderPlayer::Install(&player);
    // The replaced interval gives 3 for id 301 and 10 for the others, so the header needs no point
    // table here. The returned handle is kept in a local for the length of the test.
    auto interval = Components::HeaderItem::Interval().Install([](int id) { return id == 301 ? 3 : 10; });
    Components::Header::RegisterTemplate();
    Footer::RegisterTemplate();
    auto* header = InstantiateAs<Components::Header>(Components::Header::TEMPLATE, canvas->GetTransform());
    Instantiate(Footer::TEMPLATE, canvas->GetTransform());
    Step();
    // Walks the header types by number from 0 to 7, so a type added with a higher number gets no
    // picture until this bound is raised. The title is set again after each change of type.
    for (int type = 0; type < 8; ++type) {
        header->ChangeType(static_cast<Components::HeaderType>(type));
        header->SetTitle("ガチャ", 0);
        Step(2);
        Shot("header-" + std::to_string(type));
    }
    // The fake player is a local variable, so the installed pointer has to be cleared before the
    // test returns and leaves it dangling.
    Components::IHeaderPlayer::Install(nullptr);
    Components::Header::DestoryInstance();
    Footer::DestoryInstance();
}

// A striped picture standing in for a tip illustration.
std::shared_ptr<Sprite> TipPicture(const std::string& name, Color a, Color b) {
    auto texture = std::make_shared<Texture2D>(352, 140, name);
    // Integer division cuts the picture into 22-pixel squares of alternating colour: pixel (0, 0)
    // gives 0 and takes b, (22, 0) gives 1 and takes a, and (22, 22) gives 2 and takes b again.
    // The width holds exactly 16 squares, while the top row is cut off.
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 352; ++x)
            texture->SetPixel(x, y, ((x / 22 + y / 22) % 2) ? a : b);
    texture->Apply();
    return Sprite::Create(texture, Rect{0, 0, 352, 140}, {0.5f, 0.5f}, Sprite::DEFAULT_PIXELS_PER_UNIT, name);
}

// Adds what the overlays read: two tips with their pictures, a master data table set and fake
// asset bundles. The tips are kept in a member as well as in the master data, because a test hands
// the list straight to the popup. TearDown removes the overlays and the presenter before the
// resources they draw, and only then lets the base detach the renderer.
class OverlayScreens : public WidgetScreens {
protected:
    void SetUp() override {
        WidgetScreens::SetUp();
        Resources::Register("textures/tips/tips_01",
                            TipPicture("tips_01", {0.98f, 0.8f, 0.85f, 1}, {1, 1, 1, 1}));
        Resources::Register("textures/tips/tips_02",
                            TipPicture("tips_02", {0.75f, 0.85f, 1, 1}, {1, 1, 1, 1}));
        DTO::DTOTips a;
        a.id = 1;
        a.pageType = 1;
        a.image = "tips_01";
        a.description = "ビギナーチャレンジをクリアして\\nごほうびをもらおう！";
        // Starts as a copy of the first tip, so a field added above also applies to this one
        // unless it is set again below.
        DTO::DTOTips b = a;
        b.id = 2;
        b.pageType = 1;
        b.image = "tips_02";
        b.description = "メインストーリーを進めると\\n新しいレッスンが開放されるよ。";
        tips = {a, b};
        master.Put<DTO::DTOTips>("tips", tips);
    }
    void TearDown() override {
        AC::ResetOverlays();
        UIPresenter::Uninstall();
        Resources::Reset();
        WidgetScreens::TearDown();
    }
    TestSupport::MasterDataFixture master;
    UiTest::FakeBundles bundles;
    std::vector<DTO::DTOTips> tips;
};

TEST_F(OverlayScreens, LoadingDownloadProgressAndTips) {
    AC::ShowLoading();
    Step(2);
    Shot("overlay-loading");
    AC::HideLoading();

    AC::ShowDownloadProgress();
    // The overlay needs one frame with 5 pending to take that as its total. When the count falls
    // to 3, 2 of 5 are done, which gives the 40% checked below. Without the Step in between it
    // would see only 3.
    bundles.pending = 5;
    Step();
    bundles.pending = 3;
    Step(2);
    EXPECT_EQ(AC::DownloadProgressOverlay()->_progressText->GetText(), "40%");
    Shot("overlay-download-progress");
    AC::HideDownloadProgress();
    RunFor(0.2);

    AC::ShowTipsPopup(tips, {});
    RunFor(0.5);
    Shot("overlay-tips");
    // Mid-way through the jump to the next tip.
    auto* controller = Engine::FindObjectOfType<Components::TipsController>();
    ASSERT_NE(controller, nullptr);
    controller->Scroll(true);
    // Stops part way through the scroll for the picture in motion; the further 0.3 s below brings
    // the second tip to rest.
    RunFor(0.15);
    Shot("overlay-tips-scrolling");
    RunFor(0.3);
    Shot("overlay-tips-second");
}

TEST_F(OverlayScreens, WebViewPopup) {
    std::vector<Platform::WebView::FakeWebView*> fakes;
    // The factory captures the local list by reference, so it must be replaced before the test
    // returns, as the last line does. The list holds plain pointers; ownership goes to the web
    // view, so a fake may be used only while its popup is open.
    Platform::WebView::WebViewObject::SetBackendFactory([&] {
        auto fake = std::make_unique<Platform::WebView::FakeWebView>();
        fakes.push_back(fake.get());
        return fake;
    });
    LocalData::Url = std::make_shared<Logic::Url>();
    LocalData::Url->webViewUrl = "http://127.0.0.1:1/web";
    AC::ShowHelp();
    RunFor(0.5);
    // Exactly one backend must exist before fakes[0] is read. The address joins the configured
    // base with the help page's path.
    ASSERT_EQ(fakes.size(), 1u);
    EXPECT_EQ(fakes[0]->loads.front().url, "http://127.0.0.1:1/web/help/index.html");
    Shot("webview-popup-loading");
    // The page counts as loading until the fake says otherwise, so the shot above catches the
    // loading state and the next one the finished page.
    fakes[0]->FinishLoad();
    Step();
    // The native view covers the page area of the L popup.
    auto m = fakes[0]->margins;
    EXPECT_GT(m.left, 0);
    EXPECT_GT(m.top, 0);
    // Left and right margins together stay under the 1136 design width, so the native view keeps
    // some width of its own.
    EXPECT_LT(m.left + m.right, 1136);
    Shot("webview-popup");
    LocalData::Url.reset();
    Platform::WebView::WebViewObject::SetBackendFactory({});
}

// The desktop web view over the dev content's own pages: what a player sees of a page.
TEST_F(OverlayScreens, WebViewPopupOverTheDevContentPages) {
    Tools::DevServer server;
    ASSERT_TRUE(server.Start(std::string(CONTENT_SOURCE_DIR)));
    LocalData::Url = std::make_shared<Logic::Url>();
    // The base address is known only once the server has started, so the URL is built after Start.
    LocalData::Url->webViewUrl = server.BaseUrl() + "/web";
    // Cleared first so that the single opened URL expected at the end comes from this test's own
    // pages.
    Application::ResetSettings();
    auto until = [](auto done) {
        // The pages come over a real local connection, so the number of frames needed is not
        // fixed. Each round runs a frame, handles finished requests and waits a little for more;
        // after 500 rounds it gives up, and the last call to done decides the result.
        for (int frame = 0; frame < 500 && !done(); ++frame) {
            Step();
            WebRequestManager::Instance().Pump();
            WebRequestManager::Instance().Wait(10);
        }
        return done();
    };
    struct Case {
        const char* shot;
        std::function<void()> open;
        std::string url;
        const char* title;
    } cases[] = {
        {"webview-support", [] { AC::ShowSupport(); }, server.BaseUrl() + "/web/faq/index.html", "サポート"},
        {"webview-contact", [] { AC::ShowWebview(Config::APPLI_URL_CONTACT(), "お問い合わせ", {}); },
         server.BaseUrl() + "/web/contact/index.html", "お問い合わせ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        c.open();
        Platform::WebView::DesktopWebView* desktop = nullptr;
        ASSERT_TRUE(until([&] {
            // Everything is looked up afresh each frame, since the popup, its web view and the
            // backend need not exist yet. The wait ends only when the expected address is current
            // and the loading mark is hidden. desktop is also set here for the checks that follow.
            auto* popup = FindObjectOfType<Zelvin::Game::WebViewPopup>();
            auto* view = popup && popup->webViewObject ? popup->webViewObject->WebView() : nullptr;
            desktop = view ? dynamic_cast<Platform::WebView::DesktopWebView*>(view->Backend()) : nullptr;
            return desktop && desktop->CurrentUrl() == c.url && !popup->_loading->ActiveSelf();
        }));
        Step();
        const auto& drawn = desktop->Drawn();
        ASSERT_TRUE(drawn.visible);
        // At least two blocks are needed because the next lines read the first as the page's
        // address and the second as its title.
        ASSERT_GE(drawn.blocks.size(), 2u);
        EXPECT_EQ(drawn.blocks[0].text, c.url);
        EXPECT_EQ(drawn.blocks[1].text, c.title);
        EXPECT_GT(drawn.left, 0) << "inside the popup";
        EXPECT_GT(drawn.top, 0);
        Shot(c.shot);
        // Iterates over a copy, because closing a popup may change the list being walked. Get
        // returns null for a popup that is already gone, so that is tested before Close.
        for (auto open : std::vector<ObjectRef<Popup>>(Popup::popupList()))
            if (auto* popup = open.Get()) popup->Close();
        RunFor(0.5);
    }
    // The contact page's declared message reached the mail composer.
    ASSERT_EQ(Application::OpenedURLs().size(), 1u);
    // rfind from position 0 matches only at the very start, so this tests the prefix. The percent
    // codes in the next line are the UTF-8 bytes of お and 問, the beginning of the message's
    // subject.
    EXPECT_EQ(Application::OpenedURLs()[0].rfind("mailto:", 0), 0u);
    EXPECT_NE(Application::OpenedURLs()[0].find("?subject=%E3%81%8A%E5%95%8F"), std::string::npos);
    Application::ResetSettings();
    LocalData::Url.reset();
    server.Stop();
}

}  // namespace

namespace {

TEST_F(WidgetScreens, CarouselMidSwipe) {
    using namespace Zelvin::Game::UI::Slider;
    auto* go = GameObject::CreateUI("Carousel", canvas->GetTransform());
    go->GetTransform()->AsRect()->SetSizeDelta({1136.0f, 300.0f});
    auto* slider = go->AddComponent<ZelvinBasicSlider>();
    // The spacing is 260 and the cards are 220 wide, so neighbours stand 40 apart.
    slider->distancePerItem = 260.0f;
    slider->Initialize(true, false, 0.0f, 2, 2);
    const Color colours[] = {{0.93f, 0.36f, 0.55f, 1},
                             {0.49f, 0.73f, 1, 1},
                             {1, 0.81f, 0.31f, 1},
                             {0.49f, 0.78f, 0.8f, 1},
                             {0.72f, 0.6f, 0.9f, 1}};
    // The count has to match the number of colours above. Labels start at 1 while the slider's
    // index starts at 0, so the card marked "2" is index 1.
    for (int i = 0; i < 5; ++i) {
        auto* item = GameObject::CreateUI("card" + std::to_string(i), canvas->GetTransform());
        item->GetTransform()->AsRect()->SetSizeDelta({220.0f, 280.0f});
        item->AddComponent<Image>()->SetColor(colours[i]);
        auto* label = GameObject::CreateUI("Label", item->GetTransform());
        label->GetTransform()->AsRect()->SetSizeDelta({220.0f, 60.0f});
        auto* text = label->AddComponent<Text>();
        text->fontSize = 40;
        text->alignment = TextAnchor::MiddleCenter;
        text->SetText(std::to_string(i + 1));
        slider->AddInstantiateObj(item);
    }
    slider->StartDraw(0, 1.0f);
    Step();
    Shot("carousel-rest");
    // Set by hand because no pointer event starts this drag; the test calls Drag and Release
    // directly to hold the carousel half way for a picture.
    slider->_dragNow = true;
    slider->Drag({-90.0f, 0.0f});
    Step();
    Shot("carousel-mid-swipe");
    slider->Drag({-50.0f, 0.0f});
    slider->Release();
    RunFor(0.6);
    Shot("carousel-next");
    // After two drags to the left and the release, the carousel must settle exactly one card
    // further on, not spring back to 0.
    EXPECT_EQ(slider->current, 1);
}

TEST_F(WidgetScreens, RecoveryAndAssetPopups) {
    TestSupport::MasterDataFixture master;
    master.Put<DTO::DTOLevel>("level", {{.id = 1, .totalExperience = 0, .maxAction = 20, .maxBattle = 5}});
    master.Put<DTO::DTOPoint>("point", {{.id = 301, .upperLimit = 40, .recoveryMinutes = 3}});
    master.Put<DTO::DTOShopDirect>("shop/direct", {{.id = 1, .price = 50, .assetNumber1 = 10}});
    // Item 11 is the thread through this test: the user's stock of 4 refers to it by masterId, and
    // the detail popup, the receive list and the icons name it again with asset id 4.
    master.Put<DTO::DTOItem>("item", {{.id = 11,
                                       .type = "Action",
                                       .name = "AP回復薬(小)",
                                       .rarity = 1,
                                       .effect = 5,
                                       .description = "APを5回復します"}});
    UiTest::FakeWidgetFacade facade;
    Components::RegisterAssetPopupTemplates();
    Components::RegisterRecoveryPopupTemplates();
    LocalData::User = std::make_shared<User>();
    LocalData::User->actionStock = 10;
    LocalData::User->SetFreeDiamond(120);
    auto item = std::make_shared<User::UserItem>();
    item->masterId = 11;
    item->number = 4;
    LocalData::User->Item.push_back(item);

    auto* tab = Components::OpenRecoveryPopup(Components::RecoveryKind::AP, canvas->GetTransform());
    RunFor(0.5);
    Shot("recovery-dia");
    // Tab 1 is the item tab, and the same index picks its body from the instance list below. The
    // first picture was taken on tab 0, which pays with diamonds.
    tab->OnClickTabButton(1);
    RunFor(0.3);
    Shot("recovery-items");
    auto* items = tab->bodyInstanceObjectList[1]->GetComponent<Components::ApBpItemRecoveryPopup>();
    items->ShowSelectItem(items->itemList[0]);
    // Choosing an item opens a further popup for the amount. The arrow is tapped once so that the
    // picture shows a changed count.
    items->CountBody()->TapArrow(true);
    RunFor(0.5);
    Shot("recovery-count");
    // The count popup was opened last and so is at the back of the list; it is closed before the
    // tab popup beneath it.
    Popup::popupList().back()->Close();
    tab->Close();
    RunFor(0.5);

    auto* detail = InstantiateAs<Popup>(PopupTemplates::POPUP, canvas->GetTransform());
    auto* body = Instantiate(Components::AssetDetailPopup::TEMPLATE);
    detail->Initialize("アイテム詳細", body);
    // The body is filled after it has been handed to the popup, but before Open, so the first
    // frame already shows the item.
    body->GetComponent<Components::AssetDetailPopup>()->Initialize(4, 11, 0);
    PopupOptions ok;
    ok.okButtonTitle = "OK";
    detail->SetOptions(ok);
    detail->Open();
    RunFor(0.5);
    Shot("asset-detail");
    detail->Close();
    RunFor(0.5);

    auto* receive = InstantiateAs<Popup>(PopupTemplates::POPUP, canvas->GetTransform());
    auto* list = Instantiate(Components::ReceiveAssetPopup::TEMPLATE);
    receive->Initialize("受け取り", list);
    PopupOptions opt;
    opt.okButtonTitle = "OK";
    opt.size = PopupTypes::Size::M;
    receive->SetOptions(opt);
    receive->Open();
    // The same item comes twice, as 3 and as 1, and the alert for a reached possession limit is
    // shown along with the list.
    list->GetComponent<Components::ReceiveAssetPopup>()->Create(
        {{.assetId = 4, .referenceId = 11, .assetNumber = 3},
         {.assetId = 4, .referenceId = 11, .assetNumber = 1}},
        "以下のアイテムを受け取りました",
        Components::ReceiveAssetPopup::AlertTextType::EXIST_POSSESSION_LIMIT_ITEM);
    RunFor(0.5);
    Shot("receive-asset");
    receive->Close();
    RunFor(0.5);

    for (int i = 0; i < 4; ++i) {
        auto* icon = InstantiateAs<Icon>(Icon::TEMPLATE, canvas->GetTransform());
        // Four icons stand 200 apart around the centre, at -300, -100, 100 and 300. The third and
        // fourth arguments to Create vary with the index, from 0 and 0 up to 15 and 3, so one
        // picture shows several variants.
        icon->GetTransform()->AsRect()->SetAnchoredPosition({-300.0f + 200.0f * i, 0.0f});
        icon->Create(4, 11, i * 5, i, 0);
    }
    RunFor(0.2);
    Shot("icons");
    // The shared user must not reach the next test, which may expect none.
    LocalData::User.reset();
}

}  // namespace

namespace {

// The facade's game popups as they open from their bundles.
TEST_F(OverlayScreens, FacadeGamePopups) {
    Components::RegisterAssetPopupTemplates();
    // Requests are answered at once, because this test opens several popups without calling
    // AnswerAll.
    bundles.immediate = true;
    for (const char* name : {"receiveassetpopup", "unlockconditionconfirmpopup"}) {
        const std::string bundle = std::string("initial/components/popup/") + name;
        // Each bundle holds a template asset that carries the popup's name and its own path, so
        // the facade can open the popup the way it does from a loaded bundle.
        bundles.bundles[bundle] = {std::make_shared<TemplateAsset>(name, bundle)};
    }
    master.Put<DTO::DTOItem>("item", {{.id = 11, .type = "Action", .name = "AP回復薬(小)", .rarity = 1}});
    // Chapter 3 asks for user level 12, and the user created below has no level set, so there is a
    // condition for the locked chapter popup to show.
    master.Put<DTO::DTOQuestMainChapter>("quest/main/chapter", {{.id = 3, .openConditionUserLevel = 12}});
    LocalData::User = std::make_shared<User>();

    AC::AgeVerificationConfirmPopup(nullptr, 2001, 2, 3);
    RunFor(0.5);
    Shot("game-age-confirm");
    // The facade does not hand the popup back here, so it is fetched as the last one opened. Each
    // is closed before the next so that a picture holds a single popup.
    Popup::popupList().back()->Close();
    RunFor(0.5);

    AC::ShowLockedChapterPopup(3);
    RunFor(0.5);
    Shot("game-locked-chapter");
    Popup::popupList().back()->Close();
    RunFor(0.5);

    AC::ShowReceiveAssetPopup({{.assetId = 4, .referenceId = 11, .assetNumber = 2},
                               {.assetId = 4, .referenceId = 11, .assetNumber = 3}},
                              "受け取り", "以下のアイテムを受け取りました", 1, {}, {}, {}, {}, true);
    RunFor(0.5);
    Shot("game-receive-grouped");
    Popup::popupList().back()->Close();
    RunFor(0.5);

    // The shop item table is present but has no rows, so the alert opens for a shop without
    // anything to sell.
    master.Put<DTO::DTOShopItem>("shop/item", std::vector<DTO::DTOShopItem>{});
    AC::ApNotEnoughAlertPopup();
    RunFor(0.5);
    Shot("game-ap-alert");
    LocalData::User.reset();
}

}  // namespace

namespace {

// The card and character widgets, each as a player meets it.
TEST_F(OverlayScreens, CardAndCharacterWidgets) {
    using DeckType = Zelvin::Game::EnumList::DeckType;
    Components::RegisterStatusWidgetTemplates();
    bundles.immediate = true;
    for (const char* name : {"trophydetailpopup", "showprecticeskillpopup"}) {
        const std::string bundle = std::string("initial/components/popup/") + name;
        bundles.bundles[bundle] = {std::make_shared<TemplateAsset>(name, bundle)};
    }
    // The last part of the path is the trophy's id, so this picture belongs to the row with id 2
    // below.
    bundles.bundles["partial/textures/trophy/2"] = {
        TipPicture("2", {0.95f, 0.75f, 0.2f, 1}, {1, 0.9f, 0.6f, 1})};
    master.Put<DTO::DTOTrophy>(
        "trophy", {{.id = 2, .name = "レッスンの達人", .condition = "レッスンを100回クリアする"}});
    master.Put<DTO::DTOChara>("chara", {{.id = 1, .name = "一条 蒼真", .levelUpperLimit = 4},
                                        {.id = 2, .name = "桐生 陽斗", .levelUpperLimit = 4}});
    master.Put<DTO::DTOCard>("card", {{.id = 11, .attribute = 1, .rarity = 3, .charaId = 1, .skillId = 7},
                                      {.id = 21, .attribute = 2, .rarity = 2, .charaId = 2, .skillId = 8}});
    master.Put<DTO::DTOCardSkill>("card/skill",
                                  {{.id = 7, .name = "集中", .description = "心の獲得量が少し上がる"},
                                   {.id = 8, .name = "応援", .description = "美の獲得量が上がる"}});
    master.Put<DTO::DTOCharaLevel>("chara/level", {{.id = 1, .totalExperience = 0},
                                                   {.id = 2, .totalExperience = 100},
                                                   {.id = 3, .totalExperience = 300},
                                                   {.id = 4, .totalExperience = 600}});
    LocalData::User = std::make_shared<User>();
    // The user's card ids differ from the master ids: card 1 points to master 11, which leads to
    // character 1 and skill 7, and card 2 to master 21, character 2 and skill 8. The deck further
    // down refers to the user's ids, 1 and 2.
    for (auto [id, masterId] : {std::pair{1, 11}, std::pair{2, 21}}) {
        auto card = std::make_shared<Card>();
        card->id = id;
        card->masterId = masterId;
        LocalData::User->Card.push_back(card);
    }

    AC::TrophyDetailPopup(2, false);
    RunFor(0.5);
    Shot("trophy_detail_popup");
    // Calling back() on an empty list is undefined, so a popup that failed to open must end the
    // test here.
    ASSERT_FALSE(Popup::popupList().empty());
    Popup::popupList().back()->Close();
    RunFor(0.5);

    auto deck = std::make_shared<Deck>(Deck::Empty());
    deck->userCardId1 = 1;
    deck->userCardId2 = 2;
    AC::ShowDeckSkillPopup(deck, DeckType::PRACTICE);
    RunFor(0.5);
    Shot("deck_skill_popup");
    ASSERT_FALSE(Popup::popupList().empty());
    Popup::popupList().back()->Close();
    RunFor(0.5);

    auto* card = GameObject::CreateUI("GaugeCard", canvas->GetTransform());
    card->GetTransform()->AsRect()->SetSizeDelta({420.0f, 110.0f});
    card->AddComponent<Image>()->SetColor(Palette::PANEL);
    auto* gauge = InstantiateAs<Components::GallanLoveGauge>(Components::GallanLoveGauge::TEMPLATE,
                                                             card->GetTransform());
    Logic::Chara before;
    before.id = 1;
    before.masterId = 1;
    before.experience = 50;
    Logic::Chara after = before;
    // By the level table, 50 lies in level 1 (0 to 99) and 350 in level 3 (300 to 599), so the
    // gauge passes two level borders. Both levels are under the character's limit of 4.
    after.experience = 350;
    gauge->GaugeAnimationWithLevelUp(before, after, {}, true);
    RunFor(1.0);
    Shot("love_gauge_rankup");
    // The gauge is a child of this panel, so destroying the panel also clears the gauge before the
    // next picture.
    Object::Destroy(card);

    auto* strip =
        GameObject::CreateUI("Strip", canvas->GetTransform())->AddComponent<Components::SyncroTalk>();
    Logic::Stage stage;
    stage.questType = Zelvin::Game::EnumList::QuestType::MAIN;
    stage.stageId = 1002;
    DTO::DTOQuestMain row{};
    row.id = 1002;
    row.charaId1 = 1;
    row.charaId2 = 2;
    // The stage takes its two characters from this row, and the row's id equals stageId. Both the
    // master and the talk titles are set before SetData passes the stage to the strip, which then
    // opens the popup.
    stage.SetMaster(row);
    stage.talkTitleMasterList = {{.id = 1, .talkId = 10021102, .title = "生徒会室での内緒話"},
                                 {.id = 2, .talkId = 10021105, .title = "放課後のレッスン"},
                                 {.id = 3, .talkId = 10021201, .title = "グラウンドで"}};
    strip->SetData(stage, LocalData::User);
    strip->ShowSynchroPopup();
    RunFor(0.5);
    Shot("synchro_talk_popup");
    // This popup has tabs and is kept in the tab popup list, so the ordinary popup list would not
    // show it.
    ASSERT_FALSE(PopupTab::popupTabList().empty());
    PopupTab::popupTabList().back()->Close();
    RunFor(0.5);
    LocalData::User.reset();
}

TEST_F(OverlayScreens, CharacterProfilePager) {
    Components::RegisterStatusWidgetTemplates();
    const std::string csv =
        "id,name,nickName,teamId,kana,roma,birthday,blood,levelUpperLimit,description\n"
        "1,一条 蒼真,蒼真,1,いちじょう そうま,Soma,4月2日,A,50,説明\n"
        "2,桐生 陽斗,陽斗,1,きりゅう はると,Haruto,7月19日,O,50,説明\n";
    // This test supplies its characters as a CSV text resource, unlike the tests that put typed
    // rows in the fixture. The columns follow the header line, and the bytes are copied without a
    // closing zero.
    Resources::Register("master/chara", std::make_shared<TextAsset>(
                                            "chara", std::vector<std::uint8_t>(csv.begin(), csv.end())));
    const std::string root = Components::GallanProfileController::TEXTURE_BASE_PATH;
    // Pictures are registered for character 2 alone, the one on screen when the shot is taken.
    // Cutting off the base path leaves a short name for each sprite.
    for (const auto& path : Components::GallanProfileController::PicturePaths(2))
        Resources::Register(path,
                            TipPicture(path.substr(root.size()), {0.8f, 0.75f, 0.95f, 1}, {1, 1, 1, 1}));
    auto* pager = InstantiateAs<Components::GallanProfileController>(
        Components::GallanProfileController::TEMPLATE, canvas->GetTransform());
    pager->Initialize(1);
    // Starts on character 1 and moves one on, so the page shown must come from the second CSV row,
    // whose id is 2.
    pager->Next();
    RunFor(0.3);
    Shot("gallan_profile");
    EXPECT_EQ(pager->_currentChara.id, 2);
}

}  // namespace
