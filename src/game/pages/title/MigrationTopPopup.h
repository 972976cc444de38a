#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Payment/PaymentRecords.h"

class Popup;
class ButtonBase;
namespace Engine {
class Text;
}
namespace Components {
class InputFieldBase;
}

namespace Page::Top {

// The body that takes a transfer ID and its password.
class MigrationRequestPopup : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "page/top/Prefabs/MigrationRequestPopup";

    Engine::ObjectRef<Components::InputFieldBase> InputCode;
    Engine::ObjectRef<Components::InputFieldBase> InputPassword;
    std::string code;
    std::string password;

    // Reads both inputs and passes them on.
    void GetCode(const std::function<void(const std::string& code, const std::string& password)>& action);
};

// The comparison of the account on this device (before) with the one taken over (after).
class MigrationCautionPopup : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "page/top/Prefabs/MigrationCautionPopup";

    Engine::ObjectRef<Engine::Text> BeforeUserId;
    Engine::ObjectRef<Engine::Text> BeforeUserNickName;
    Engine::ObjectRef<Engine::Text> BeforeCompensation;
    Engine::ObjectRef<Engine::Text> BeforeFree;
    Engine::ObjectRef<Engine::Text> AfterUserId;
    Engine::ObjectRef<Engine::Text> AfterUserNickName;
    Engine::ObjectRef<Engine::Text> AfterCompensation;
    Engine::ObjectRef<Engine::Text> AfterFree;

    void CreatePlayUser(const std::string& userId, const std::string& nickName, std::int64_t paid,
                        std::int64_t free);
    void CreateCannotPlayUser(const std::string& userId, const std::string& nickName, std::int64_t paid,
                              std::int64_t free);
    void RequestMirationButton(int platform) { (void)platform; }
};

// The data-transfer popup of the title page: take an account over by transfer ID and password or
// by a linked Facebook or LINE account.
class MigrationTopPopup : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "page/top/Prefabs/MigrationTopPopup";
    static constexpr const char* WARNING_TEMPLATE = "page/top/Prefabs/MigrationWarningPopup";
    static constexpr const char* OVERRIDE_TEMPLATE = "page/top/Prefabs/OverrideDataPopup";
    // The SDK's answer to too many failed tries.
    static constexpr int LOCKED = 7005;
    static constexpr float SOCIAL_LOGIN_DELAY_SECONDS = 0.5f;

    std::vector<Engine::ObjectRef<ButtonBase>> IssueButtonList;
    std::string MigrationWaringPopup = WARNING_TEMPLATE;
    std::string MigrationCodePopup = MigrationRequestPopup::TEMPLATE;
    std::string PlayUserIngoopup = MigrationCautionPopup::TEMPLATE;
    std::string OverrideDataPopup = OVERRIDE_TEMPLATE;
    Engine::ObjectRef<Popup> migrationPop;

    // CODE 0, FACEBOOK 1, LINE 2.
    void RequestMirationButton(int platform);
    void MigrationPlatformProc(int platform);
    void ShowUserCodePopup();
    void ShowFaceBookPopup();
    void ShowLinePopup();
    void Verify3rdPartyApi(Platform::Payment::SocialPlatform platform);
    void VerifyPasswordApi(const std::string& requestId, const std::string& pass);
    void ShowOverrideDataPopup(const Platform::Payment::MigrationResult& result);
    void ConfirmVerifyMigration(const Platform::Payment::MigrationResult& result);
    void ShowCompletedPopup(bool success);
    void ShowMissCodePasswardPopup(int code);
    void ShowErrorPopup(int code, const std::string& error);

    // Registers the templates of the four bodies.
    static void RegisterTemplates();

private:
    // Both accounts side by side, filled as their answers arrive; OK goes on to the overwrite
    // warning.
    void ShowComparison(const Platform::Payment::MigrationResult& result);
    void SocialWay(Platform::Payment::SocialPlatform platform);
    static void TextPopup(const std::string& title, const std::string& text);
};

}  // namespace Page::Top
