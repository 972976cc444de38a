/*
 * Declares the settings body of the data-transfer screen and the two bodies it shows in popups.
 * MigrationSettingTopPopup drives the flow: it instantiates the others by template name, fills
 * them through their Create methods and reads the passwords back through TabAction. The ObjectRef
 * members are set by the template builders and may be empty, so the methods check them before use.
 */
#pragma once

#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Payment/PaymentRecords.h"
#include "app/EnumList.h"

// Forward declarations are enough for the pointers and references held here; the source files
// include the full types they work with.
class Popup;
class ButtonBase;
namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace Components {
class InputFieldBase;
}

namespace Page::Menu {

// The body showing the issued transfer ID with the password inputs.
class RequestCodePopup : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "page/menu/Prefabs/RequestCodePopup";

    Engine::ObjectRef<ButtonBase> ClipBoardCopy;
    Engine::ObjectRef<ButtonBase> ClipBoardPaste;
    Engine::ObjectRef<ButtonBase> RegistPassword;
    Engine::ObjectRef<ButtonBase> VerifyCodeNPassword;
    // Holds the issued ID and is also its only store: CopyText takes the ID from this label.
    Engine::ObjectRef<Engine::Text> RequestCodeText;
    Engine::ObjectRef<Engine::Text> VerifyCodeText;
    Engine::ObjectRef<Engine::Text> VerifyPassText;
    Engine::ObjectRef<Components::InputFieldBase> InputPassword;
    Engine::ObjectRef<Components::InputFieldBase> InputPasswordConfirm;

    // Call it after the body is instantiated, with the issued ID; it does nothing if the label is
    // not set.
    void Create(const std::string& code);
    void CopyText();
    void PasteText();
    // Registers the password alone (no confirmation compared).
    void RegistPasswordApi();
    void TabAction(
        const std::function<void(const std::string& password, const std::string& confirm)>& action);
    void ComfirmVerifyPassword(const Platform::Payment::MigrationResult& result) { (void)result; }
};

// The confirmation body with the account's data.
class MigrationUserDataPopup : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "page/menu/Prefabs/MigrationUserDataPopup";

    // The title changes with the action to confirm, while the three below show the current user's
    // ID, name and rank.
    Engine::ObjectRef<Engine::Text> TitleText;
    Engine::ObjectRef<Engine::Text> UserId;
    Engine::ObjectRef<Engine::Text> NickName;
    Engine::ObjectRef<Engine::Text> UserRank;

    void Create(bool isRegist);
};

// The menu's data-transfer settings: issue a transfer ID with a password, or link (and unlink) a
// Facebook or LINE account.
class MigrationSettingTopPopup : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "page/menu/Prefabs/MigrationSettingTopPopup";
    // The notice shown before a new transfer setting. It has no behaviour class, so its name is
    // kept here.
    static constexpr const char* NOTICE_TEMPLATE = "page/menu/Prefabs/RequestMigrationPopup";
    // Both limits are inclusive and are also written out in the rule text of the password body, so
    // a change here needs a change there.
    static constexpr std::size_t PASSWORD_MIN = 8;
    static constexpr std::size_t PASSWORD_MAX = 32;
    static constexpr float UNLINK_DELAY_SECONDS = 0.2f;
    using Migration3Part = Zelvin::Game::EnumList::Migration3Part;
    using SocialPlatform = Platform::Payment::SocialPlatform;

    Engine::ObjectRef<ButtonBase> IssueCodeButton;
    Engine::ObjectRef<ButtonBase> IssueFbButton;
    Engine::ObjectRef<ButtonBase> IssueLINEutton;
    // Same buttons as the three members above, in the order code, Facebook, LINE. The indices do
    // not match those of IssueCompletedList, which has no entry for the code.
    std::vector<Engine::ObjectRef<ButtonBase>> IssueButtonList;
    // The "linked" marks: Facebook, then LINE.
    std::vector<Engine::ObjectRef<Engine::GameObject>> IssueCompletedList;
    // Template names used to instantiate the popup bodies. RequestCodePopup hides the class of
    // that name within this class, so code here has to write Page::Menu::RequestCodePopup for the
    // type.
    std::string RequestMirationPopup = NOTICE_TEMPLATE;
    std::string UserDataMirationPopup = MigrationUserDataPopup::TEMPLATE;
    std::string RequestCodePopup = Page::Menu::RequestCodePopup::TEMPLATE;
    // The platforms currently linked, as last reported. It is emptied when a refresh starts and
    // filled when the reply arrives.
    std::vector<Migration3Part> userMigrationList;

    void Create();
    void RequestMirationButton(Migration3Part platform);
    // These four go straight to the link or unlink request, without the notice and confirmation
    // that RequestMirationButton shows first.
    void RequestFaceBookButton() { MigrationSocialLogin(SocialPlatform::Facebook); }
    void RequestLineButton() { MigrationSocialLogin(SocialPlatform::LINE); }
    void ClearFaceBookButton() { UnregistSocialLogin(SocialPlatform::Facebook); }
    void ClearLineButton() { UnregistSocialLogin(SocialPlatform::LINE); }
    void UserDataConfirm(Migration3Part platform, bool isRegist);
    void MigrationPlatformProc(Migration3Part platform, bool isContain);
    void RequestIDButton();
    void GetCodeShowPopup(const std::string& code);
    // `pop` is the popup to close after a successful registration; it may be null, and then
    // nothing is closed.
    void RegistPassword(const std::string& password, const std::string& passwordConfirm, Popup* pop);
    void MigrationSocialLogin(SocialPlatform platform);
    void UnregistSocialLogin(SocialPlatform platform);
    void ShowResetPopup(SocialPlatform platform);
    void ClearUserMigrationData(SocialPlatform platform);
    void ErrorPopup(int code, const std::string& msg);
    void ShowCompletedPopup(bool isRegist);
    // Refreshes userMigrationList and, once the reply is in, the marks through Check3PartRegist.
    void GetSNSMigrationData();
    void Check3PartRegist();

    // 8 to 32 UTF-16 units.
    [[nodiscard]] static bool IsPasswordLengthValid(const std::string& password);
    // Registers the bodies' templates.
    static void RegisterTemplates();
};

}  // namespace Page::Menu
