/*
 * Builds the bodies used by the data-transfer popups and registers them as templates. Each builder
 * sizes the root, adds the behaviour if the body has one, and stores the created texts, fields and
 * buttons in that behaviour's members, which its methods then read and write. Button listeners
 * hold an ObjectRef instead of a raw pointer, so a press does nothing once the behaviour is gone.
 * The order in which BuildTop fills its lists is relied on by MigrationSettingTopPopup.
 */
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/menu/MigrationSettingTopPopup.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/MigrationWays.h"
#include "ui/TemplateParts.h"

namespace Page::Menu {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
namespace Parts = TemplateParts;

void BuildTop(GameObject& root) {
    Parts::Root(root, {860.0f, 300.0f});
    auto* top = root.AddComponent<MigrationSettingTopPopup>();
    Parts::Label(root, "Lead", {0.0f, 115.0f}, {840.0f, 40.0f}, 20, Parts::INK,
                 "機種変更の前に、引き継ぎの準備をしてください");
    using Kind = MigrationSettingTopPopup::Migration3Part;
    // Kinds and captions are paired by position alone, and the fixed indices at the end of this
    // function assume the same order: 0 code, 1 Facebook, 2 LINE. Reordering one of them would
    // make a button start the wrong transfer.
    constexpr Kind KINDS[MigrationWays::COUNT] = {Kind::CODE, Kind::FACEBOOK, Kind::LINE};
    const auto buttons =
        MigrationWays::Buttons(root, {"引き継ぎIDを発行する", "Facebookと連携する", "LINEと連携する"}, 50.0f);
    for (int i = 0; i < MigrationWays::COUNT; ++i) {
        auto* button = buttons[i];
        button->onClick.AddListener(
            [self = Engine::ObjectRef<MigrationSettingTopPopup>(top), kind = KINDS[i]] {
                if (auto* live = self.Get()) live->RequestMirationButton(kind);
            });
        top->IssueButtonList.emplace_back(button);
        // A transfer ID is not a linked account, so it gets no mark. Skipping it shifts the
        // indices: Facebook is 1 in IssueButtonList but 0 in IssueCompletedList, and LINE is 2 and
        // 1. Check3PartRegist depends on those two positions.
        if (KINDS[i] == Kind::CODE) continue;
        // Where the button sits: the mark goes at its right end.
        const float y = button->GetGameObject()->GetTransform()->AsRect()->AnchoredPosition().y;
        auto* mark = Parts::Panel(root, button->GetGameObject()->Name() + "Linked", {0.5f, 0.5f}, {290.0f, y},
                                  {120.0f, 40.0f}, Palette::LINKED);
        Parts::Label(*mark->GetGameObject(), "Label", {0.0f, 0.0f}, {120.0f, 40.0f}, 18, Parts::INK,
                     "連携済み");
        // Hidden until Check3PartRegist has an account list that says the platform is linked.
        mark->GetGameObject()->SetActive(false);
        top->IssueCompletedList.emplace_back(mark->GetGameObject());
    }
    top->IssueCodeButton = top->IssueButtonList[0];
    top->IssueFbButton = top->IssueButtonList[1];
    top->IssueLINEutton = top->IssueButtonList[2];
}

// Plain text with no behaviour of its own; the popup around it supplies the buttons that move the
// flow on.
void BuildNotice(GameObject& root) {
    Parts::Root(root, {860.0f, 260.0f});
    Parts::Label(root, "Text", {0.0f, 0.0f}, {840.0f, 240.0f}, 22, Parts::INK,
                 "引き継ぎ設定を行うと、別の端末でこのゲームデータを引き継げるようになります\n"
                 "引き継ぎ情報は他人に教えないでください");
}

void BuildUserData(GameObject& root) {
    Parts::Root(root, {860.0f, 300.0f});
    auto* data = root.AddComponent<MigrationUserDataPopup>();
    data->TitleText = Parts::Label(root, "TitleText", {0.0f, 95.0f}, {840.0f, 80.0f}, 21, Parts::INK);
    const char* captions[] = {"ユーザーID", "ユーザー名", "ランク"};
    // Pointers to the members themselves, so the loop can store each new label in the field that
    // matches its caption. The rows land at y = 15, -35 and -85, and the values stay blank until
    // MigrationUserDataPopup::Create fills them.
    Engine::ObjectRef<Engine::Text>* values[] = {&data->UserId, &data->NickName, &data->UserRank};
    float y = 15.0f;
    for (int i = 0; i < 3; ++i) {
        Parts::Label(root, std::string("Caption") + std::to_string(i), {-150.0f, y}, {220.0f, 44.0f}, 21,
                     Parts::INK, captions[i], Engine::TextAnchor::MiddleLeft);
        *values[i] = Parts::Label(root, std::string("Value") + std::to_string(i), {120.0f, y},
                                  {320.0f, 44.0f}, 21, Parts::PINK, {}, Engine::TextAnchor::MiddleRight);
        y -= 50.0f;
    }
}

// Shared by the password and its confirmation so that both get the same size and the Password
// content type; only name, hint and height differ.
Components::InputFieldBase* PasswordField(GameObject& body, const std::string& name, const std::string& hint,
                                          float y) {
    auto* field = Parts::TextField(body, name, {0.5f, 0.5f}, {-60.0f, y}, {440.0f, 48.0f}, 22, hint);
    field->SetContentType(Engine::InputField::ContentType::Password);
    return field;
}

void BuildRequestCode(GameObject& root) {
    Parts::Root(root, {860.0f, 300.0f});
    auto* request = root.AddComponent<RequestCodePopup>();
    Parts::Label(root, "Caption", {-300.0f, 110.0f}, {200.0f, 44.0f}, 21, Parts::INK, "引き継ぎID",
                 Engine::TextAnchor::MiddleLeft);
    // Created without text; RequestCodePopup::Create writes the issued ID here, and CopyText reads
    // it back from the same label.
    request->RequestCodeText = Parts::Label(root, "RequestCodeText", {-20.0f, 110.0f}, {360.0f, 44.0f}, 28,
                                            Parts::PINK, {}, Engine::TextAnchor::MiddleLeft);
    auto* copy =
        Parts::Button(root, "ClipBoardCopy", {290.0f, 110.0f}, {160.0f, 46.0f}, Parts::PINK, "コピー");
    copy->onClick.AddListener([self = Engine::ObjectRef<RequestCodePopup>(request)] {
        if (auto* live = self.Get()) live->CopyText();
    });
    request->ClipBoardCopy = copy;
    Parts::Label(root, "Rule", {0.0f, 55.0f}, {840.0f, 36.0f}, 18, Parts::HINT,
                 "パスワードは8文字以上32文字以下で設定してください");
    request->InputPassword = PasswordField(root, "InputPassword", "パスワード", 5.0f);
    request->InputPasswordConfirm = PasswordField(root, "InputPasswordConfirm", "パスワード（確認）", -55.0f);
    // Sits at y = 5, level with the first password field, which is the one PasteText fills.
    auto* paste =
        Parts::Button(root, "ClipBoardPaste", {290.0f, 5.0f}, {160.0f, 46.0f}, Parts::PINK, "貼り付け");
    paste->onClick.AddListener([self = Engine::ObjectRef<RequestCodePopup>(request)] {
        if (auto* live = self.Get()) live->PasteText();
    });
    request->ClipBoardPaste = paste;
    request->VerifyCodeText = Parts::Label(root, "VerifyCodeText", {0.0f, -110.0f}, {840.0f, 30.0f}, 16,
                                           Parts::HINT, "引き継ぎIDとパスワードは新しい端末で入力します");
    request->VerifyPassText =
        Parts::Label(root, "VerifyPassText", {0.0f, -135.0f}, {840.0f, 30.0f}, 16, Parts::HINT);
}

}  // namespace

// Has to run before one of these bodies is instantiated by name. RegisterMenuTemplate calls it, so
// registering the menu covers these four as well.
void MigrationSettingTopPopup::RegisterTemplates() {
    Engine::Templates::Register(TEMPLATE, BuildTop);
    Engine::Templates::Register(NOTICE_TEMPLATE, BuildNotice);
    Engine::Templates::Register(MigrationUserDataPopup::TEMPLATE, BuildUserData);
    // Inside this class the plain name RequestCodePopup means the string member, which hides the
    // class of the same name, hence the full qualification.
    Engine::Templates::Register(Page::Menu::RequestCodePopup::TEMPLATE, BuildRequestCode);
}

}  // namespace Page::Menu
