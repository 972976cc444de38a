/*
 * Carries an account transfer through a chain of popups: the chosen way, a warning, the ID form or
 * a social login, the comparison of both accounts, the overwrite question and the request itself.
 * Both ways meet in ShowComparison, and the MigrationResult of the verification is copied from
 * callback to callback up to ConfirmVerifyMigration. The saved player id changes only there, after
 * the platform has reported success. Callbacks that continue the chain hold an ObjectRef to the
 * popup, so the chain stops quietly when it is destroyed between two steps.
 */
#include "pages/title/MigrationTopPopup.h"

#include <memory>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/TimerManager.h"
#include "app/storage/ZelvinSaveData.h"
#include "front/AppliAPIManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/APIManager.h"
#include "net/api/messages/NickNameRequest.h"
#include "net/platform/OrbixManeger.h"
#include "ui/InputFieldBase.h"
#include "ui/Popup.h"

namespace Page::Top {

namespace {

using Platform::Payment::MigrationResult;
using Platform::Payment::SocialPlatform;

constexpr const char* TRANSFER = "引き継ぎ";
constexpr const char* NEW_DEVICE_WARNING =
    "すでに「GALLAN OF "
    "MYRTH」をプレイしているデータを引き継ぎます\n以前のゲームデータでプレイすることができます";

// A label that is unset or already destroyed is skipped, so one missing label does not stop the
// others from being filled.
void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* label = text.Get()) label->SetText(value);
}

// A body from its template inside a new popup; none when either cannot be made.
Popup* BodyPopup(const std::string& bodyTemplate, const std::string& title,
                 Engine::GameObject** body = nullptr) {
    auto* made = Engine::Instantiate(bodyTemplate);
    if (!made) {
        Engine::Debug::LogError("transfer: the body " + bodyTemplate + " is missing");
        return nullptr;
    }
    // Handed out before the popup is made, so the body can be set while the result is null.
    // Callers test the returned popup; when that exists, the body does too.
    if (body) *body = made;
    return AC::Popup(title, made, false);
}

}  // namespace

void MigrationRequestPopup::GetCode(
    const std::function<void(const std::string& code, const std::string& password)>& action) {
    // An unset input counts as empty text. The values stay in the component's fields as well as
    // going to the action, and nothing is validated here: verification judges them.
    code = InputCode ? InputCode.Get()->GetText() : std::string();
    password = InputPassword ? InputPassword.Get()->GetText() : std::string();
    if (action) action(code, password);
}

void MigrationCautionPopup::CreatePlayUser(const std::string& userId, const std::string& nickName,
                                           std::int64_t paid, std::int64_t free) {
    // Fills the right column, the account that will be played after the transfer.
    SetText(AfterUserId, userId);
    SetText(AfterUserNickName, nickName);
    SetText(AfterCompensation, std::to_string(paid));
    SetText(AfterFree, std::to_string(free));
}

void MigrationCautionPopup::CreateCannotPlayUser(const std::string& userId, const std::string& nickName,
                                                 std::int64_t paid, std::int64_t free) {
    // Fills the left column, the account on this device that the transfer replaces.
    SetText(BeforeUserId, userId);
    SetText(BeforeUserNickName, nickName);
    SetText(BeforeCompensation, std::to_string(paid));
    SetText(BeforeFree, std::to_string(free));
}

// Static, so it needs no living transfer popup: ConfirmVerifyMigration can still report success
// after that popup is gone. When no popup can be made, the message is dropped.
void MigrationTopPopup::TextPopup(const std::string& title, const std::string& text) {
    auto* popup = AC::Popup(title, text);
    if (!popup) return;
    PopupOptions options;
    options.okButtonTitle = "OK";
    popup->SetOptions(std::move(options));
    popup->Open();
}

void MigrationTopPopup::RequestMirationButton(int platform) {
    Engine::GameObject* body = nullptr;
    auto* popup = BodyPopup(MigrationWaringPopup, "注意", &body);
    if (!popup) return;
    // Without a saved player id there is nothing on the device to overwrite, so the template's
    // overwrite warning gives way to a text about continuing the earlier game.
    if (Zelvin::Game::ZelvinSaveData::Data().playerID.empty()) {
        if (auto* text = body->GetComponentInChildren<Engine::Text>(true)) text->SetText(NEW_DEVICE_WARNING);
    }
    Engine::ObjectRef<MigrationTopPopup> self(this);
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    // Only OK leads on to the chosen way. Cancel has no delegate, so the chain ends there with
    // nothing changed.
    options.okButtonDelegate = [self, platform] {
        if (auto* live = self.Get()) live->MigrationPlatformProc(platform);
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void MigrationTopPopup::MigrationPlatformProc(int platform) {
    // The numbers are those BuildTop gave its buttons, for example 2 for LINE. Any other number
    // does nothing.
    switch (platform) {
        case 0:
            ShowUserCodePopup();
            break;
        case 1:
            ShowFaceBookPopup();
            break;
        case 2:
            ShowLinePopup();
            break;
        default:
            break;
    }
}

void MigrationTopPopup::ShowUserCodePopup() {
    Engine::GameObject* body = nullptr;
    auto* popup = BodyPopup(MigrationCodePopup, "引き継ぎIDを使う", &body);
    if (!popup) return;
    Engine::ObjectRef<MigrationTopPopup> self(this);
    Engine::ObjectRef<MigrationRequestPopup> request(
        body->GetComponentInChildren<MigrationRequestPopup>(true));
    Engine::ObjectRef<Popup> held(popup);
    PopupOptions options;
    options.size = PopupTypes::Size::S;
    // The form stays open after OK, so a player whose code is refused can correct it without
    // typing everything again. For the same reason Cancel has to close the popup itself.
    options.allowAutoClose = false;
    options.cancelButtonTitle = "キャンセル";
    options.cancelButtonDelegate = [held] {
        if (auto* open = held.Get()) open->Close();
    };
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [self, request] {
        auto* live = self.Get();
        auto* input = request.Get();
        if (!live || !input) return;
        // The form only reads its inputs; the request belongs to this class. The reference is
        // tested again inside because the action does not rely on the outer check.
        input->GetCode([self](const std::string& code, const std::string& password) {
            if (auto* again = self.Get()) again->VerifyPasswordApi(code, password);
        });
    };
    popup->SetOptions(std::move(options));
    // Kept so that ShowComparison can close the form once the code has been verified.
    migrationPop = popup;
    popup->Open();
}

void MigrationTopPopup::VerifyPasswordApi(const std::string& requestId, const std::string& pass) {
    Engine::ObjectRef<MigrationTopPopup> self(this);
    // A verified code leads to the comparison. A failure passes on only its number, and the form
    // stays open beneath the message.
    Orbix::OrbixManeger::Instance().VerifyMigrationCode(
        requestId, pass,
        [self](MigrationResult result) {
            if (auto* live = self.Get()) live->ShowComparison(result);
        },
        [self](int code, const std::string&) {
            if (auto* live = self.Get()) live->ShowMissCodePasswardPopup(code);
        });
}

void MigrationTopPopup::ShowMissCodePasswardPopup(int code) {
    // Only LOCKED, 7005, gets the text about the limit of five tries in three hours. Every other
    // code, whatever its cause, asks the player to check the input.
    if (code == LOCKED) {
        TextPopup(TRANSFER, "失敗が規定回数に達したためロックされました\n規定回数（3時間に5回）");
    } else {
        TextPopup(TRANSFER, "データ引き継ぎが完了しませんでした\nお手数ですが、ご入力内容をご確認ください");
    }
}

void MigrationTopPopup::ShowComparison(const MigrationResult& result) {
    Engine::GameObject* body = nullptr;
    auto* popup = BodyPopup(PlayUserIngoopup, "ユーザーデータ確認", &body);
    // Closed before the test below, so the ID form goes away even when the comparison cannot be
    // made. On the social way no form was opened by this attempt.
    if (auto* open = migrationPop.Get()) open->Close();
    if (!popup) return;
    // Both requests below may be answered after the player has closed the comparison; the
    // reference then yields null and the answer is dropped.
    Engine::ObjectRef<MigrationCautionPopup> caution(
        body->GetComponentInChildren<MigrationCautionPopup>(true));

    // The account taken over: its nickname from the server, its diamonds from the verification.
    if (auto created = AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<API::NickNameRequest>()) {
        // This request carries no player id or session key of its own, because the device is not
        // logged in as the account it asks about. The source id travels as data instead.
        created.Value()->SetData({result.sourceUserId});
        // The result is captured by value, since the parameter is a reference that need not
        // outlive this call. If no answer comes, the right column keeps its dashes.
        created.Value()->Send(
            [caution, result](const API::NickNameResponse& response) {
                // The list may be absent or empty. The name then stays empty, but the id and the
                // diamonds from the verification are still shown.
                std::string nickName;
                if (response.Nickname && !response.Nickname->empty())
                    nickName = response.Nickname->front().value;
                if (auto* live = caution.Get())
                    live->CreatePlayUser(result.sourceUserId, nickName, result.paid, result.free);
            },
            nullptr);
    }
    // The account on this device, as the platform knows it. The SDK's id is not adopted: on a
    // device without a player it is one the server never registered, and a cancelled transfer
    // must leave the device to register.
    auto& sdk = Orbix::OrbixManeger::Instance();
    // The balance is requested only after authorisation succeeds. The failure handler is empty on
    // purpose of the flow: the left column keeps its dashes and the player can still continue or
    // cancel.
    sdk.Authorized(
        [caution] {
            Orbix::OrbixManeger::Instance().Balance([caution](Platform::Payment::BalanceRecord balance) {
                auto* live = caution.Get();
                if (!live) return;
                // Both the user and its nickname can be missing, for example before a login in
                // this run; either case gives an empty name.
                const auto& user = LocalData::User;
                live->CreateCannotPlayUser(Zelvin::Game::ZelvinSaveData::Data().playerID,
                                           user ? user->nickName.value_or("") : std::string(), balance.paid,
                                           balance.free);
            });
        },
        [](int, const std::string&) {}, false, Orbix::OrbixManeger::UserIdUse::Leave);

    Engine::ObjectRef<MigrationTopPopup> self(this);
    PopupOptions options;
    options.size = PopupTypes::Size::L;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    // OK does not transfer yet. It carries a copy of the result to one more question.
    options.okButtonDelegate = [self, result] {
        if (auto* live = self.Get()) live->ShowOverrideDataPopup(result);
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void MigrationTopPopup::ShowOverrideDataPopup(const MigrationResult& result) {
    // The wording of this body is fixed, so no pointer to it is requested.
    auto* popup = BodyPopup(OverrideDataPopup, "データ引継ぎ");
    if (!popup) return;
    Engine::ObjectRef<MigrationTopPopup> self(this);
    PopupOptions options;
    options.size = PopupTypes::Size::S;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    // The last point at which the player can back out: OK here sends the migration request.
    options.okButtonDelegate = [self, result] {
        if (auto* live = self.Get()) live->ConfirmVerifyMigration(result);
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void MigrationTopPopup::ShowFaceBookPopup() {
    SocialWay(SocialPlatform::Facebook);
}

void MigrationTopPopup::ShowLinePopup() {
    SocialWay(SocialPlatform::LINE);
}

void MigrationTopPopup::SocialWay(SocialPlatform platform) {
    // Initialisation comes first and the login follows 0.5 seconds later, so the login is not
    // started in the same call as the initialisation. If the popup is destroyed during the wait,
    // no login starts.
    Orbix::OrbixManeger::SocialLoginInit();
    Engine::ObjectRef<MigrationTopPopup> self(this);
    TimerManager::SetTimeout(
        [self, platform] {
            if (auto* live = self.Get()) live->Verify3rdPartyApi(platform);
        },
        SOCIAL_LOGIN_DELAY_SECONDS);
}

void MigrationTopPopup::Verify3rdPartyApi(SocialPlatform platform) {
    Engine::ObjectRef<MigrationTopPopup> self(this);
    // Shared by the login and the verification after it, so a failure of either ends in the same
    // error popup. It is copied into the inner callback because it is needed after this method has
    // returned.
    auto fail = [self](int code, const std::string& text) {
        if (auto* live = self.Get()) live->ShowErrorPopup(code, text);
    };
    // Two steps in sequence: the login yields the user id and access token, and these identify the
    // account to take over in the verification.
    Orbix::OrbixManeger::Instance().SocialLogin(
        platform,
        [self, platform, fail](Platform::SocialLogin::SocialAccount account) {
            Orbix::OrbixManeger::Instance().Vierfy3rdPartsMigrationCode(
                platform, account.userId, account.accessToken,
                // The same comparison and overwrite warning as the ID way: the device's account
                // is not replaced without the player seeing what is lost.
                [self](MigrationResult result) {
                    if (auto* live = self.Get()) live->ShowComparison(result);
                },
                fail);
        },
        fail);
}

void MigrationTopPopup::ConfirmVerifyMigration(const MigrationResult& result) {
    Engine::ObjectRef<MigrationTopPopup> self(this);
    Orbix::OrbixManeger::Instance().RequestMigration(
        result,
        [self, result] {
            // The platform has completed the transfer by now, so failures of the local steps are
            // logged and do not stop the rest. The stored authorisation belongs to the account
            // being replaced and goes before the new id is written.
            if (auto forgotten = Zelvin::Game::APIManager::Instance().DeleteAuthorization(); !forgotten)
                Engine::Debug::LogWarning("transfer: " + forgotten.GetError().message);
            // Saved now: a kill before the next authorisation must not leave the old id without
            // its key.
            Zelvin::Game::ZelvinSaveData::Data().playerID = result.sourceUserId;
            if (auto saved = Zelvin::Game::ZelvinSaveData::Save(); !saved)
                Engine::Debug::LogError("transfer: the player id was not saved: " + saved.GetError().message);
            // Outside the test below, so the player learns of the success even if the transfer
            // popup was destroyed while the request ran.
            TextPopup(TRANSFER, "データ引き継ぎました\n引き続き、「GALLAN OF MYRTH」をお楽しみください");
            if (auto* live = self.Get()) {
                if (auto* open = live->migrationPop.Get()) open->Close();
            }
        },
        [self](int code, const std::string& text) {
            if (auto* live = self.Get()) live->ShowErrorPopup(code, text);
        });
}

void MigrationTopPopup::ShowErrorPopup(int code, const std::string& error) {
    // The code and the error text go to the log only; the player gets one fixed message for every
    // failure that comes through here.
    Engine::Debug::LogWarning("transfer failed (" + std::to_string(code) + "): " + error);
    ShowCompletedPopup(false);
}

void MigrationTopPopup::ShowCompletedPopup(bool success) {
    if (success) {
        TextPopup(TRANSFER, "データ引き継ぎました\n引き続き、「GALLAN OF MYRTH」をお楽しみください");
        return;
    }
    TextPopup(
        TRANSFER,
        "ログインに失敗したため、\nデータ引き継ぎ設定が正常に完了しませんでした。\n再度お試しください。");
}

}  // namespace Page::Top
