#pragma once

#include <functional>
#include <memory>

#include "SocialLogin/ISocialLogin.h"

namespace Platform::SocialLogin {

// The process's one social-login kit; the sandbox under the persistent data path unless one is
// installed.
class SocialLoginKit {
public:
    using Factory = std::function<std::unique_ptr<ISocialLogin>()>;

    static ISocialLogin& Get();
    static void Install(std::unique_ptr<ISocialLogin> kit);
    static void SetDefaultFactory(Factory factory);
    static void Reset();
};

}  // namespace Platform::SocialLogin
