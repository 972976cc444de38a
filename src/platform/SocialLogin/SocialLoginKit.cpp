#include "SocialLogin/SocialLoginKit.h"

#include <filesystem>
#include <utility>

#include "Core/Application.h"
#include "SocialLogin/SandboxSocialLogin.h"

namespace Platform::SocialLogin {
namespace {

struct Held {
    std::unique_ptr<ISocialLogin> kit;
    SocialLoginKit::Factory factory;
};

Held& GetHeld() {
    static Held held;
    return held;
}

}  // namespace

ISocialLogin& SocialLoginKit::Get() {
    auto& held = GetHeld();
    if (!held.kit) {
        held.kit =
            held.factory
                ? held.factory()
                : std::make_unique<SandboxSocialLogin>(
                      (std::filesystem::path(Engine::Application::PersistentDataPath()) / "sdk-sandbox")
                          .string());
    }
    return *held.kit;
}

void SocialLoginKit::Install(std::unique_ptr<ISocialLogin> kit) {
    GetHeld().kit = std::move(kit);
}

void SocialLoginKit::SetDefaultFactory(Factory factory) {
    GetHeld().factory = std::move(factory);
}

void SocialLoginKit::Reset() {
    auto& held = GetHeld();
    held.kit.reset();
    held.factory = nullptr;
}

}  // namespace Platform::SocialLogin
