#pragma once

#include <string>

#include "Json/Json.h"
#include "Payment/IPaymentSdk.h"

namespace Platform::SocialLogin {

using Payment::OnError;
using Payment::OnValue;
using Payment::SocialPlatform;

// A logged-in social account. The access token is a secret: never log or show it.
struct SocialAccount {
    std::string userId;
    std::string accessToken;
};
ENGINE_JSON_RECORD(SocialAccount, userId, accessToken)

// The social-login kit. Login answers exactly once, on a later frame, never inside the call.
class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;
    virtual void Initialize() = 0;
    virtual void Login(SocialPlatform platform, OnValue<SocialAccount> onSuccess, OnError onFailure) = 0;
    virtual void Logout(SocialPlatform platform) = 0;
};

}  // namespace Platform::SocialLogin
