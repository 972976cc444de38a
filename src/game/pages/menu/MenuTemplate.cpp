/*
 * Builds the menu page in code: a grid of buttons over a pale fill, plus inactive bodies that the
 * controller later copies into popups. BuildMenu adds the PageMenuController to the root, wires
 * each button to one of its member functions, then hands it the credit, notice and migration
 * bodies. The migration body is only an empty box at this point. RegisterMenuTemplate registers
 * BuildMenu under MENU_TEMPLATE, together with the templates for the migration popups.
 */
#include "pages/menu/MenuTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/menu/MigrationSettingTopPopup.h"
#include "pages/menu/PageMenuController.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"
#include "ui/webview/WebViewTemplates.h"

namespace Page::Menu {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;

constexpr Vector2 CENTRE{0.5f, 0.5f};

// One menu button: its object name, its caption and the controller method a press calls. Holding a
// member function pointer lets a single loop in BuildMenu wire the whole table.
struct Entry {
    const char* name;
    const char* label;
    void (PageMenuController::*handler)();
};

// An entry's index decides its place in the grid, four to a row from the top left, so inserting or
// moving an entry shifts the buttons after it.
constexpr Entry ENTRIES[] = {
    {"MemoryButton", "思い出", &PageMenuController::ShowMemory},
    {"FriendButton", "フレンド", &PageMenuController::ShowFriend},
    {"ItemButton", "アイテム", &PageMenuController::ShowItem},
    {"ProfileButton", "プロフィール", &PageMenuController::ShowProfile},
    {"TrophyButton", "称号", &PageMenuController::ShowTrophy},
    {"HowToPlayButton", "遊び方", &PageMenuController::ShowHowToPlay},
    {"SupportButton", "サポート", &PageMenuController::ShowSupport},
    {"SettingButton", "設定", &PageMenuController::ShowSetting},
    {"InheritingButton", "データ引き継ぎ", &PageMenuController::ShowInheriting},
    {"AgreementButton", "各種表記", &PageMenuController::ShowAgreement},
    {"CreditButton", "権利表記", &PageMenuController::ShowCredit},
    {"OpeningMovieButton", "オープニング", &PageMenuController::ShowOpeningMovie},
    {"TitleButton", "タイトルへ", &PageMenuController::ShowTitlePage},
};

// The licence notices; their texts are the page's own content.
struct NoticeText {
    const char* title;
    const char* text;
};
constexpr NoticeText NOTICES[] = {
    {"フォントについて", "本アプリでは開発用の代替フォントを使用しています。"},
    {"音声・音楽について", "本アプリの開発用の音声・音楽はすべて合成音です。"},
    {"ライブラリについて",
     "本アプリは各オープンソースライブラリをそれぞれのライセンスに従って使用しています。"},
    {"画像について", "本アプリの開発用の画像はすべて自動生成の仮素材です。"},
};

// Starts inactive so that the box does not show on the page. It serves as an original: the
// controller copies it and activates the copy.
GameObject* Body(GameObject& root, const char* name) {
    auto* body = Box(root, name, CENTRE, {0.0f, 0.0f}, {900.0f, 340.0f});
    body->SetActive(false);
    return body;
}

GameObject* BuildCredit(GameObject& root) {
    auto* body = Body(root, "CreditPopup");
    auto* credit = body->AddComponent<CreditPopup>();
    credit->_webview = std::string(WebViewTemplates::POPUP_BODY);
    Engine::ObjectRef<CreditPopup> self(credit);
    struct Link {
        const char* name;
        const char* label;
        void (CreditPopup::*handler)();
    };
    const Link links[] = {
        {"AgreementButton", "利用規約", &CreditPopup::ShowAgreement},
        {"RowAttentionButton", "特商法/資金決済法に基づく表示", &CreditPopup::ShowRowAttention},
        {"PrivacyButton", "プライバシーポリシー", &CreditPopup::ShowPrivacy}};
    float y = 70.0f;
    for (const auto& link : links) {
        auto* button = Button(*body, link.name, {0.0f, y}, {560.0f, 60.0f}, PINK, link.label);
        // The handler is copied into the lambda because `links` is a local array that is gone by
        // the time the button is pressed.
        button->onClick.AddListener([self, handler = link.handler] {
            if (self) (self.Get()->*handler)();
        });
        y -= 80.0f;
    }
    return body;
}

GameObject* BuildCopyright(GameObject& root) {
    auto* body = Body(root, "CopyrightNotationPopup");
    auto* notation = body->AddComponent<CopyrightNotationPopup>();
    Engine::ObjectRef<CopyrightNotationPopup> self(notation);
    // ShowNotice takes an index into `notices`, so the single push in each pass keeps button i and
    // notices[i] in step. The four buttons form two rows of two: i = 2 gives x = -220 and y = -60,
    // the lower left.
    for (std::size_t i = 0; i < std::size(NOTICES); ++i) {
        const auto& notice = NOTICES[i];
        const float x = i % 2 == 0 ? -220.0f : 220.0f;
        const float y = i < 2 ? 60.0f : -60.0f;
        auto* button = Button(*body, "NoticeButton" + std::to_string(i + 1), {x, y}, {400.0f, 80.0f}, PINK,
                              notice.title);
        button->onClick.AddListener([self, i] {
            if (self) self->ShowNotice(i);
        });
        // The text boxes are built on the page root, not inside the button body, because each one
        // becomes the body of its own popup.
        auto* text = Body(root, "Notice");
        Label(*text, "Text", {0.0f, 0.0f}, {860.0f, 300.0f}, 24, INK, notice.text);
        notation->notices.push_back({notice.title, text});
    }
    return body;
}

}  // namespace

void BuildMenu(GameObject& root) {
    Root(root);
    Fill(root, PALE);
    auto* page = root.AddComponent<PageMenuController>();
    Engine::ObjectRef<PageMenuController> self(page);
    for (std::size_t i = 0; i < std::size(ENTRIES); ++i) {
        const auto& entry = ENTRIES[i];
        // Column is i % 4 and row is i / 4: i = 5 gives x = -135 and y = 70. The thirteenth entry,
        // i = 12, starts a fourth row at x = -405 and y = -130.
        const float x = -405.0f + 270.0f * static_cast<float>(i % 4);
        const float y = 170.0f - 100.0f * static_cast<float>(i / 4);
        auto* button = Button(root, entry.name, {x, y}, {240.0f, 80.0f}, PINK, entry.label);
        button->onClick.AddListener([self, handler = entry.handler] {
            if (self) (self.Get()->*handler)();
        });
    }
    page->CreditPopup = BuildCredit(root);
    page->CopyrightNotationObject = BuildCopyright(root);
    page->MigrationPopup = Body(root, "MigrationPopup");
}

void RegisterMenuTemplate() {
    Engine::Templates::Register(std::string(MENU_TEMPLATE), BuildMenu);
    MigrationSettingTopPopup::RegisterTemplates();
}

}  // namespace Page::Menu
