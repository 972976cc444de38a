/*
 * Runs the data-transfer settings: issuing a transfer ID protected by a password, and linking or
 * unlinking a Facebook or LINE account. A button press leads through a notice and a confirmation
 * popup to MigrationPlatformProc, which picks the request; an already linked account skips the
 * notice and is confirmed for unlinking. Replies come back through callbacks that hold an
 * ObjectRef and check it, since the settings body may have been closed meanwhile.
 * userMigrationList is the shared state: GetSNSMigrationData refills it from the account list, and
 * it decides both the marks and whether a press links or unlinks.
 */
#include "pages/menu/MigrationSettingTopPopup.h"

#include <algorithm>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Text/Utf8.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/TimerManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/platform/OrbixErrorManager.h"
#include "net/platform/OrbixManeger.h"
#include "ui/InputFieldBase.h"
#include "ui/Popup.h"

namespace Page::Menu {

namespace {

constexpr const char* SETTINGS_TITLE = "引き継ぎ設定";
constexpr const char* CHECK_PASSWORD = "入力されたパスワードを確認してください";

// A missing field reads as an empty string, which then fails the length check like a field left
// blank.
std::string FieldText(const Engine::ObjectRef<Components::InputFieldBase>& field) {
    return field.Get() ? field.Get()->GetText() : std::string();
}

// Opens a one-message popup with a caption of the caller's choice on its OK button. It uses no
// member state, so callbacks can call it without a live settings body.
void TextPopup(const std::string& title, const std::string& text, const std::string& button = "OK") {
    auto* popup = AC::Popup(title, text);
    if (!popup) return;
    PopupOptions options;
    options.okButtonTitle = button;
    popup->SetOptions(std::move(options));
    popup->Open();
}

// Instantiates a template by name and wraps it in a popup that is not opened yet, so the caller
// can fill the body and set options first. Returns null if either step fails; `body` is written
// only when the template was made, so callers test the popup before they touch it.
Popup* BodyPopup(const std::string& bodyTemplate, const std::string& title, Engine::GameObject** body) {
    auto* made = Engine::Instantiate(bodyTemplate);
    if (!made) return nullptr;
    *body = made;
    return AC::Popup(title, made, false);
}

}  // namespace

// ---- the ID body

void RequestCodePopup::Create(const std::string& code) {
    if (auto* text = RequestCodeText.Get()) text->SetText(code);
}

void RequestCodePopup::CopyText() {
    if (auto* text = RequestCodeText.Get()) Engine::Application::SetClipboard(text->GetText());
}

// Replaces the first password field only. The confirmation stays as it was, and RegistPassword
// still compares the two.
void RequestCodePopup::PasteText() {
    if (auto* input = InputPassword.Get()) input->SetText(Engine::Application::Clipboard());
}

void RequestCodePopup::RegistPasswordApi() {
    const std::string password = FieldText(InputPassword);
    if (!MigrationSettingTopPopup::IsPasswordLengthValid(password)) {
        AC::SimpleMessage(CHECK_PASSWORD);
        return;
    }
    Orbix::OrbixManeger::Instance().RegistMigrationPassword(
        password, [] { AC::SimpleMessage("パスワードを登録しました。"); },
        [](int, const std::string& text) { AC::SimpleMessage(text); });
}

// Hands over the contents of both fields during this call and keeps nothing. An empty function is
// ignored.
void RequestCodePopup::TabAction(
    const std::function<void(const std::string& password, const std::string& confirm)>& action) {
    if (action) action(FieldText(InputPassword), FieldText(InputPasswordConfirm));
}

// ---- the confirmation body

void MigrationUserDataPopup::Create(bool isRegist) {
    if (auto* text = TitleText.Get())
        text->SetText(isRegist ? "引き継ぎ設定を解除すると以下のゲームデータは復旧できなくなります\n"
                                 "本当に引き継ぎ設定を解除しますか？"
                               : "以下のゲームデータを引き継ぎ設定します\n本当によろしいですか？");
    const auto& user = LocalData::User;
    if (auto* text = UserId.Get()) text->SetText(user ? user->playerId.value_or("") : std::string());
    if (auto* text = NickName.Get()) text->SetText(user ? user->nickName.value_or("") : std::string());
    if (auto* text = UserRank.Get()) text->SetText(user ? std::to_string(user->Level()) : std::string());
}

// ---- the settings body

bool MigrationSettingTopPopup::IsPasswordLengthValid(const std::string& password) {
    // Counts UTF-16 units rather than the bytes of the std::string. Eight kana are 24 bytes in
    // UTF-8 but 8 units, so they just pass; four emoji that need surrogate pairs also make 8. Both
    // limits are inclusive.
    const std::size_t units = Engine::Utf8::Utf16Length(password);
    return units >= PASSWORD_MIN && units <= PASSWORD_MAX;
}

// Prepares the social login before any link button can need it, then asks for the linked accounts.
void MigrationSettingTopPopup::Create() {
    Orbix::OrbixManeger::SocialLoginInit();
    // The marks and the buttons' way (link or unlink) are right from the start, not only after a
    // completion popup.
    GetSNSMigrationData();
}

void MigrationSettingTopPopup::RequestMirationButton(Migration3Part platform) {
    // Only Facebook and LINE are ever put in this list, so the transfer ID button always goes on
    // to the notice below.
    if (std::find(userMigrationList.begin(), userMigrationList.end(), platform) != userMigrationList.end()) {
        UserDataConfirm(platform, true);
        return;
    }
    Engine::GameObject* body = nullptr;
    auto* popup = BodyPopup(RequestMirationPopup, SETTINGS_TITLE, &body);
    if (!popup) return;
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    // The notice leads to the confirmation, and only the OK there starts a request. Cancelling
    // either popup leaves the transfer settings as they were.
    options.okButtonDelegate = [self, platform] {
        if (auto* live = self.Get()) live->UserDataConfirm(platform, false);
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void MigrationSettingTopPopup::UserDataConfirm(Migration3Part platform, bool isRegist) {
    Engine::GameObject* body = nullptr;
    auto* popup = BodyPopup(UserDataMirationPopup, SETTINGS_TITLE, &body);
    if (!popup) return;
    // The body's texts are filled before Open. The `true` argument extends the search to inactive
    // objects.
    if (auto* data = body->GetComponentInChildren<MigrationUserDataPopup>(true)) data->Create(isRegist);
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [self, platform, isRegist] {
        if (auto* live = self.Get()) live->MigrationPlatformProc(platform, isRegist);
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

// isContain carries the isRegist value from the confirmation: true unlinks, false links. The ID
// case ignores it, because an ID is requested the same way each time.
void MigrationSettingTopPopup::MigrationPlatformProc(Migration3Part platform, bool isContain) {
    switch (platform) {
        case Migration3Part::LINE:
            isContain ? UnregistSocialLogin(SocialPlatform::LINE)
                      : MigrationSocialLogin(SocialPlatform::LINE);
            break;
        case Migration3Part::FACEBOOK:
            isContain ? UnregistSocialLogin(SocialPlatform::Facebook)
                      : MigrationSocialLogin(SocialPlatform::Facebook);
            break;
        case Migration3Part::CODE:
            RequestIDButton();
            break;
        default:
            break;
    }
}

void MigrationSettingTopPopup::RequestIDButton() {
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    Orbix::OrbixManeger::Instance().RequestMigrationCode(
        false,
        [self](std::string code) {
            if (auto* live = self.Get()) live->GetCodeShowPopup(code);
        },
        // Said, not swallowed: the player would otherwise wait for an ID that never comes.
        [](int code, const std::string&) {
            Orbix::OrbixErrorManager::Instance()->ShowErrorPopup(code, nullptr);
        });
}

// Shows the issued ID with the password inputs. The popup must survive a rejected password so that
// the player can correct it, so it does not close by itself: cancel closes it here, and OK leaves
// the closing to RegistPassword once registration succeeds.
void MigrationSettingTopPopup::GetCodeShowPopup(const std::string& code) {
    Engine::GameObject* body = nullptr;
    auto* popup = BodyPopup(RequestCodePopup, "データ引き継ぎ", &body);
    if (!popup) return;
    auto* request = body->GetComponentInChildren<Page::Menu::RequestCodePopup>(true);
    Engine::ObjectRef<Page::Menu::RequestCodePopup> held(request);
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    Engine::ObjectRef<Popup> pop(popup);
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    options.allowAutoClose = false;
    options.cancelButtonTitle = "キャンセル";
    options.cancelButtonDelegate = [pop] {
        if (auto* open = pop.Get()) open->Close();
    };
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [self, held, pop] {
        auto* live = self.Get();
        auto* body = held.Get();
        // Covers a settings body that has gone as well as a template without a RequestCodePopup
        // component; OK then does nothing.
        if (!live || !body) return;
        // Capturing the raw `live` pointer works because TabAction calls the function before it
        // returns. If TabAction ever deferred the call, this would have to capture `self` instead.
        body->TabAction([live, pop](const std::string& password, const std::string& confirm) {
            live->RegistPassword(password, confirm, pop.Get());
        });
    };
    popup->SetOptions(std::move(options));
    if (request) request->Create(code);
    popup->Open();
}

void MigrationSettingTopPopup::RegistPassword(const std::string& password, const std::string& passwordConfirm,
                                              Popup* pop) {
    // Two empty fields are equal, so the comparison alone would let them through; the length check
    // rejects them with 0 units. One message covers both cases, and the popup stays open.
    if (password != passwordConfirm || !IsPasswordLengthValid(password)) {
        AC::SimpleMessage(CHECK_PASSWORD);
        return;
    }
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    Engine::ObjectRef<Popup> held(pop);
    Orbix::OrbixManeger::Instance().RegistMigrationPassword(
        password,
        [self, held] {
            // The completion popup is opened before the password popup is closed. Each has its own
            // check, so the password popup still closes if the settings body is gone. On failure
            // neither happens and only the message shows.
            if (auto* live = self.Get()) live->ShowCompletedPopup(false);
            if (auto* open = held.Get()) open->Close();
        },
        [](int, const std::string& text) { AC::SimpleMessage(text); });
}

void MigrationSettingTopPopup::MigrationSocialLogin(SocialPlatform platform) {
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    Orbix::OrbixManeger::Instance().SocialRegist(
        platform,
        [self](Platform::SocialLogin::SocialAccount) {
            if (auto* live = self.Get()) live->ShowCompletedPopup(false);
        },
        [self, platform](int code, const std::string& text) {
            auto* live = self.Get();
            if (!live) return;
            // An account that already has transfer settings gets its own path: the player is asked
            // whether to release them. Other codes end in the general error popup.
            if (code == Orbix::OrbixManeger::SOCIAL_ACCOUNT_TAKEN) {
                live->ShowResetPopup(platform);
            } else {
                live->ErrorPopup(code, text);
            }
        });
}

// Only OK reaches ClearUserMigrationData; cancelling sends no request. The platform is captured so
// that the release applies to the account that was just refused.
void MigrationSettingTopPopup::ShowResetPopup(SocialPlatform platform) {
    auto* popup = AC::Popup("確認",
                            "既にこのアカウントを使用して、データ引き継ぎ設定を行なっています\n"
                            "現在の設定を解除して、新たに引き継ぎ設定を行いますか？");
    if (!popup) return;
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    PopupOptions options;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [self, platform] {
        if (auto* live = self.Get()) live->ClearUserMigrationData(platform);
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void MigrationSettingTopPopup::ClearUserMigrationData(SocialPlatform platform) {
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    Orbix::OrbixManeger::Instance().ClearMigration(
        platform, [](std::string) { TextPopup("データ引き継ぎ", "設定アカウントの解除が完了しました"); },
        [self](int code, const std::string& text) {
            if (auto* live = self.Get()) live->ErrorPopup(code, text);
        });
}

// The request is sent from a timer after UNLINK_DELAY_SECONDS, not from the press itself. It goes
// out even if the settings body has closed by then, since it needs only the manager and the
// platform; `self` matters only for the completion popup.
void MigrationSettingTopPopup::UnregistSocialLogin(SocialPlatform platform) {
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    TimerManager::SetTimeout(
        [self, platform] {
            Orbix::OrbixManeger::Instance().UnRegist3PartsMigration(platform, [self] {
                if (auto* live = self.Get()) live->ShowCompletedPopup(true);
            });
        },
        UNLINK_DELAY_SECONDS);
}

// The parameters match what the failure callbacks deliver, but the player sees the same text
// whatever the code or message.
void MigrationSettingTopPopup::ErrorPopup(int code, const std::string& msg) {
    (void)code;
    (void)msg;
    TextPopup(
        "エラー",
        "ログインに失敗したため、\nデータ引き継ぎ設定が正常に完了しませんでした。\n再度お試しください。");
}

// Here isRegist true means that an account has just been unlinked. The new account request keeps
// the marks, and the choice made by the next press, in line with the change.
void MigrationSettingTopPopup::ShowCompletedPopup(bool isRegist) {
    TextPopup(isRegist ? "引き継ぎ設定解除" : "引き継ぎ設定",
              isRegist ? "引き継ぎ設定を解除しました" : "引き継ぎ設定完了しました", "閉じる");
    GetSNSMigrationData();
}

void MigrationSettingTopPopup::GetSNSMigrationData() {
    userMigrationList.clear();
    Engine::ObjectRef<MigrationSettingTopPopup> self(this);
    Orbix::OrbixManeger::Instance().RequestMigration3rdPartyUserAccount(
        [self](std::vector<Platform::Payment::LinkedAccount> accounts) {
            auto* live = self.Get();
            if (!live) return;
            // Cleared again because two requests can overlap: both clear the list when sent, and
            // without this the second reply would append the same accounts twice.
            live->userMigrationList.clear();
            for (const auto& account : accounts) {
                // Entries with a status other than 1 are not counted as linked. A platform that is
                // neither Facebook nor LINE adds nothing.
                if (account.status != 1) continue;
                if (account.platform == static_cast<int>(SocialPlatform::Facebook))
                    live->userMigrationList.push_back(Migration3Part::FACEBOOK);
                if (account.platform == static_cast<int>(SocialPlatform::LINE))
                    live->userMigrationList.push_back(Migration3Part::LINE);
            }
            live->Check3PartRegist();
        });
}

void MigrationSettingTopPopup::Check3PartRegist() {
    // Turns every mark off first, so an account unlinked since the last call loses its mark; the
    // checks below then switch on what the list contains.
    for (auto& mark : IssueCompletedList)
        if (auto* go = mark.Get()) go->SetActive(false);
    auto has = [this](Migration3Part kind) {
        return std::find(userMigrationList.begin(), userMigrationList.end(), kind) != userMigrationList.end();
    };
    // Index 0 is the Facebook mark and 1 the LINE mark, the order in which BuildTop adds them. The
    // size checks allow for a body built with fewer marks.
    if (has(Migration3Part::FACEBOOK) && IssueCompletedList.size() > 0)
        if (auto* go = IssueCompletedList[0].Get()) go->SetActive(true);
    if (has(Migration3Part::LINE) && IssueCompletedList.size() > 1)
        if (auto* go = IssueCompletedList[1].Get()) go->SetActive(true);
}

}  // namespace Page::Menu
