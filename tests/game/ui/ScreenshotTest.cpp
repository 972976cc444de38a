#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Core/Templates.h"
#include "FakeHeaderPlayer.h"
#include "Render/RenderSystem.h"
#include "UiFixture.h"
#include "net/api/GameDateTime.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderPlayer.h"

using namespace Engine;

namespace {

// Pictures of the widgets for a person to look at; drawn headless at the design size.
class WidgetScreens : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        RenderOptions options;
        options.width = 1136;
        options.height = 640;
        auto attached = RenderSystem::Attach(options);
        ASSERT_TRUE(attached) << attached.GetError().message;
        PopupTemplates::Register();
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
        auto* popup = InstantiateAs<Popup>(PopupTemplates::POPUP, canvas->transform());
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
        RunFor(0.5);
    }
}

TEST_F(WidgetScreens, TabbedPopup) {
    auto* tab = InstantiateAs<PopupTab>(PopupTemplates::POPUP_TAB, canvas->transform());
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
    Zelvin::Game::GameDateTime::Reset(now);
    UiTest::FakeHeaderPlayer player;
    player.level = 24;
    player.diamond = 1250;
    player.tickets = 3;
    Components::IHeaderPlayer::Install(&player);
    Components::HeaderItem::SetPointInterval([](int id) { return id == 301 ? 3 : 10; });
    Components::Header::RegisterTemplate();
    Footer::RegisterTemplate();
    auto* header = InstantiateAs<Components::Header>(Components::Header::TEMPLATE, canvas->transform());
    Instantiate(Footer::TEMPLATE, canvas->transform());
    Step();
    for (int type = 0; type < 8; ++type) {
        header->ChangeType(static_cast<Components::HeaderType>(type));
        header->SetTitle("ガチャ", 0);
        Step(2);
        Shot("header-" + std::to_string(type));
    }
    Components::HeaderItem::SetPointInterval({});
    Components::IHeaderPlayer::Install(nullptr);
    Components::Header::DestoryInstance();
    Footer::DestoryInstance();
}

}  // namespace
