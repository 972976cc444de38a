/*
 * Builds the registration page and the form body as two separate templates. The page holds only
 * the background, the title band and the controller, which instantiates the body by name and shows
 * it in a popup. BuildBody stores the three input fields in the body's component, from which the
 * names are later read.
 */
#include "pages/title/UserRegistTemplate.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/title/UserRegistController.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/TemplateParts.h"

namespace Page::UserRegist {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
namespace Parts = TemplateParts;

// Both name rows fit side by side in this width: each is 390 wide and centred at 215 left or
// right, so they cover -410 to -20 and 20 to 410 of the available -430 to 430.
constexpr Vector2 BODY_SIZE{860.0f, 300.0f};

// A caption on the left and a text field on the right.
Components::InputFieldBase* NameField(GameObject& body, const std::string& name, const std::string& caption,
                                      const std::string& hint, Vector2 position, float width) {
    // The extra 150 is the caption's 140 plus a gap of 10. For a width of 240 the row is 390, the
    // caption covers 0 to 140 and the field 150 to 390.
    auto* row = Parts::Box(body, name, {0.5f, 0.5f}, position, {width + 150.0f, 56.0f});
    auto* label = Parts::Box(*row, "Caption", {0.0f, 0.5f}, {70.0f, 0.0f}, {140.0f, 56.0f});
    Parts::Label(*label, 22, Parts::INK, Engine::TextAnchor::MiddleLeft)->SetText(caption);
    auto* field =
        Parts::TextField(*row, "Input", {1.0f, 0.5f}, {-width / 2.0f, 0.0f}, {width, 52.0f}, 24, hint);
    return field;
}

void BuildBody(GameObject& root) {
    Parts::Root(root, BODY_SIZE);
    auto* body = root.AddComponent<UserRegistPopup>();
    // The limits in the hints repeat NICKNAME_UNITS, FAMILY_NAME_UNITS and GIVEN_NAME_UNITS and
    // must change with them. They are only text here; the cutting happens in CutName after the OK.
    body->nickNameInput = NameField(root, "NickName", "ユーザー名", "8文字まで", {-60.0f, 95.0f}, 420.0f);
    body->lastNameInput = NameField(root, "LastName", "苗字", "5文字まで", {-215.0f, 15.0f}, 240.0f);
    body->firstNameInput = NameField(root, "FirstName", "名前", "5文字まで", {215.0f, 15.0f}, 240.0f);
    Parts::Label(root, "Note", {0.0f, -45.0f}, {800.0f, 36.0f}, 18, Parts::HINT,
                 "ユーザー名はゲーム内で表示されます。苗字と名前はストーリーで呼ばれる名前です。");
    auto* random = Parts::Button(root, "NameSetButton", {0.0f, -95.0f}, {260.0f, 50.0f}, Parts::PINK,
                                 "ランダムで決める");
    random->onClick.AddListener([self = Engine::ObjectRef<UserRegistPopup>(body)] {
        if (auto* live = self.Get()) live->NameSetButton();
    });
}

void BuildPage(GameObject& root) {
    Parts::UiRoot(root);
    // There are no fields to fill in: the controller's default `bodyTemplate` already names the
    // body registered below.
    auto* page = root.AddComponent<UserRegistController>();
    (void)page;
    Parts::Fill(*Parts::Stretch(root, "Background"), Palette::TITLE_BACK);
    auto* band = Parts::Child(root, "Band", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -40.0f}, {0.0f, 80.0f});
    Parts::Fill(*band, Palette::REGISTRATION_BAND);
    Parts::Label(*band, "Title", {0.0f, 0.0f}, {600.0f, 70.0f}, 34, Palette::TITLE_LOGO, "プロフィール登録");
}

}  // namespace

void RegisterUserRegistTemplates() {
    Engine::Templates::Register(UserRegistController::PAGE, BuildPage);
    Engine::Templates::Register(UserRegistPopup::TEMPLATE, BuildBody);
}

}  // namespace Page::UserRegist
