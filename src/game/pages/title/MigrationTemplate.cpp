/*
 * Builds the object trees of the transfer popups' bodies in code, from the choice of way to the
 * last question before the overwrite. A builder sizes the root it is given, lays out its labels
 * and, where the body takes input or is filled later, adds the component and stores the new
 * widgets in its references. The popup code reaches the widgets through those references.
 * RegisterTemplates ties the builders to their names and has to run before a body is instantiated
 * by name.
 */
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/title/MigrationTopPopup.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/MigrationWays.h"
#include "ui/TemplateParts.h"

namespace Page::Top {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
namespace Parts = TemplateParts;

void BuildTop(GameObject& root) {
    Parts::Root(root, {680.0f, 300.0f});
    auto* top = root.AddComponent<MigrationTopPopup>();
    Parts::Label(root, "Lead", {0.0f, 110.0f}, {660.0f, 40.0f}, 20, Parts::INK,
                 "引き継ぎ方法を選んでください");
    // The position of a caption is its platform number: 0 the transfer ID, 1 Facebook, 2 LINE.
    // MigrationPlatformProc switches on the same numbers, so the two orders must change together.
    const auto buttons =
        MigrationWays::Buttons(root, {"引き継ぎIDを使う", "Facebookで引き継ぐ", "LINEで引き継ぐ"}, 45.0f);
    for (int platform = 0; platform < MigrationWays::COUNT; ++platform) {
        // The listener keeps an ObjectRef, so a tap that arrives after the popup is destroyed does
        // nothing. The number is captured by value, which gives each button its own.
        buttons[platform]->onClick.AddListener([self = Engine::ObjectRef<MigrationTopPopup>(top), platform] {
            if (auto* live = self.Get()) live->RequestMirationButton(platform);
        });
        top->IssueButtonList.emplace_back(buttons[platform]);
    }
}

void BuildWarning(GameObject& root) {
    Parts::Root(root, {820.0f, 260.0f});
    // RequestMirationButton looks up a Text in this body and replaces its words on a device
    // without a player, so a second label here could receive the replacement instead.
    Parts::Label(root, "Text", {0.0f, 0.0f}, {800.0f, 240.0f}, 22, Parts::INK,
                 "この端末のゲームデータは、引き継ぎ元のデータで上書きされます\n"
                 "上書きされたデータは元に戻せません");
}

Components::InputFieldBase* Field(GameObject& body, const std::string& name, const std::string& caption,
                                  float y, bool password) {
    Parts::Label(body, name + "Caption", {-220.0f, y}, {180.0f, 50.0f}, 22, Parts::INK, caption,
                 Engine::TextAnchor::MiddleLeft);
    // Taking positions as centres, the caption spans -310 to -130 and the field -120 to 280, which
    // leaves a gap of 10.
    auto* field = Parts::TextField(body, name, {0.5f, 0.5f}, {80.0f, y}, {400.0f, 50.0f}, 22,
                                   password ? "パスワード" : "引き継ぎID");
    if (password) field->SetContentType(Engine::InputField::ContentType::Password);
    return field;
}

void BuildRequest(GameObject& root) {
    Parts::Root(root, {680.0f, 260.0f});
    auto* request = root.AddComponent<MigrationRequestPopup>();
    Parts::Label(root, "Lead", {0.0f, 95.0f}, {660.0f, 40.0f}, 20, Parts::INK,
                 "引き継ぎIDとパスワードを入力してください");
    request->InputCode = Field(root, "InputCode", "引き継ぎID", 25.0f, false);
    request->InputPassword = Field(root, "InputPassword", "パスワード", -45.0f, true);
}

// One account's column: a heading and four rows.
void Column(GameObject& body, const char* name, const char* heading, float x,
            Engine::ObjectRef<Engine::Text>* id, Engine::ObjectRef<Engine::Text>* nick,
            Engine::ObjectRef<Engine::Text>* paid, Engine::ObjectRef<Engine::Text>* free) {
    auto* column = Parts::Panel(body, name, {0.5f, 0.5f}, {x, -10.0f}, {470.0f, 300.0f}, Parts::PALE);
    auto& go = *column->GetGameObject();
    Parts::Label(go, "Heading", {0.0f, 115.0f}, {450.0f, 40.0f}, 22, Parts::PINK, heading);
    const char* captions[] = {"ユーザーID", "ユーザー名", "有償ダイヤ", "無償ダイヤ"};
    // Parallel to the captions: row i shows captions[i] and stores its label through values[i],
    // straight into the popup component's field. The rows sit at 55, 5, -45 and -95, and show a
    // dash until the account's data arrives.
    Engine::ObjectRef<Engine::Text>* values[] = {id, nick, paid, free};
    float y = 55.0f;
    for (int i = 0; i < 4; ++i) {
        Parts::Label(go, std::string("Caption") + std::to_string(i), {-120.0f, y}, {200.0f, 40.0f}, 20,
                     Parts::INK, captions[i], Engine::TextAnchor::MiddleLeft);
        *values[i] = Parts::Label(go, std::string("Value") + std::to_string(i), {100.0f, y}, {240.0f, 40.0f},
                                  20, Parts::INK, "-", Engine::TextAnchor::MiddleRight);
        y -= 50.0f;
    }
}

void BuildCaution(GameObject& root) {
    Parts::Root(root, {1000.0f, 360.0f});
    auto* caution = root.AddComponent<MigrationCautionPopup>();
    Parts::Label(root, "Lead", {0.0f, 160.0f}, {980.0f, 36.0f}, 20, Parts::INK,
                 "引き継ぐと、この端末のデータではプレイできなくなります");
    // Two columns 470 wide at -245 and 245 leave 20 between them within the 1000 of the root.
    Column(root, "Before", "この端末のデータ", -245.0f, &caution->BeforeUserId, &caution->BeforeUserNickName,
           &caution->BeforeCompensation, &caution->BeforeFree);
    Column(root, "After", "引き継ぐデータ", 245.0f, &caution->AfterUserId, &caution->AfterUserNickName,
           &caution->AfterCompensation, &caution->AfterFree);
}

void BuildOverride(GameObject& root) {
    Parts::Root(root, {680.0f, 240.0f});
    Parts::Label(root, "Text", {0.0f, 0.0f}, {660.0f, 220.0f}, 22, Parts::INK,
                 "この端末のデータを上書きします\n上書きしたデータは元に戻せません\n本当によろしいですか？");
}

}  // namespace

void MigrationTopPopup::RegisterTemplates() {
    // These constants are also the defaults of the names MigrationTopPopup instantiates, so
    // registration and lookup agree.
    Engine::Templates::Register(TEMPLATE, BuildTop);
    Engine::Templates::Register(WARNING_TEMPLATE, BuildWarning);
    Engine::Templates::Register(MigrationRequestPopup::TEMPLATE, BuildRequest);
    Engine::Templates::Register(MigrationCautionPopup::TEMPLATE, BuildCaution);
    Engine::Templates::Register(OVERRIDE_TEMPLATE, BuildOverride);
}

}  // namespace Page::Top
