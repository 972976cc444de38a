#pragma once

#include <string>

#include "Payment/AnswerQueue.h"
#include "SocialLogin/ISocialLogin.h"

namespace Platform::SocialLogin {

enum class SandboxSocialCode { NotInitialized = 1001, StateUnreadable = 5000, StateNotWritten = 5001 };

// Social logins kept in the sandbox folder: each device has one stable account per platform,
// made at its first login.
class SandboxSocialLogin : public ISocialLogin {
public:
    explicit SandboxSocialLogin(std::string folder);

    void Initialize() override { _initialized = true; }
    void Login(SocialPlatform platform, OnValue<SocialAccount> onSuccess, OnError onFailure) override;
    void Logout(SocialPlatform platform) override;
    [[nodiscard]] bool IsLoggedIn(SocialPlatform platform) const;

private:
    std::string _path;
    bool _initialized = false;
    int _loggedIn = 0;
    Payment::AnswerQueue _answers;
};

}  // namespace Platform::SocialLogin
