#include "SocialLogin/SandboxSocialLogin.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "Base/DurableFile.h"
#include "Core/Application.h"
#include "Json/JsonUtility.h"
#include "Payment/SandboxCrypto.h"

namespace Platform::SocialLogin {
namespace {

namespace fs = std::filesystem;

struct StoredAccount {
    std::int32_t platform = 0;
    SocialAccount account;
};
ENGINE_JSON_RECORD(StoredAccount, platform, account)

struct SocialState {
    std::vector<StoredAccount> accounts;
};
ENGINE_JSON_RECORD(SocialState, accounts)

int Bit(SocialPlatform platform) {
    return 1 << static_cast<int>(platform);
}

}  // namespace

SandboxSocialLogin::SandboxSocialLogin(std::string folder)
    : _path((fs::path(folder) / "social" / (Engine::Application::DeviceUniqueIdentifier() + ".json"))
                .string()) {}

void SandboxSocialLogin::Login(SocialPlatform platform, OnValue<SocialAccount> onSuccess, OnError onFailure) {
    auto run = [&]() -> Engine::Result<SocialAccount> {
        if (!_initialized)
            return Engine::Error{static_cast<int>(SandboxSocialCode::NotInitialized), "not initialised"};
        SocialState state;
        std::error_code ec;
        if (fs::exists(_path, ec)) {
            std::ifstream in(_path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            auto parsed = Engine::JsonUtility::FromJson<SocialState>(text.str());
            if (!in || !parsed)
                return Engine::Error{static_cast<int>(SandboxSocialCode::StateUnreadable),
                                     "social state unreadable"};
            state = std::move(parsed).Value();
        }
        for (const auto& stored : state.accounts) {
            if (stored.platform == static_cast<std::int32_t>(platform)) return stored.account;
        }
        StoredAccount made{
            static_cast<std::int32_t>(platform),
            {"sns" + std::to_string(static_cast<int>(platform)) + "-" + Payment::SandboxCrypto::RandomHex(6),
             Payment::SandboxCrypto::RandomHex(16)}};
        state.accounts.push_back(made);
        fs::create_directories(fs::path(_path).parent_path(), ec);
        if (!Engine::DurableFile::Write(_path, Engine::JsonUtility::ToJson(state)))
            return Engine::Error{static_cast<int>(SandboxSocialCode::StateNotWritten),
                                 "social state not written"};
        return made.account;
    };
    auto result = run();
    if (result) {
        _loggedIn |= Bit(platform);
        _answers.Post([account = result.Value(), onSuccess = std::move(onSuccess)] {
            if (onSuccess) onSuccess(account);
        });
    } else {
        _answers.Post([error = result.GetError(), onFailure = std::move(onFailure)] {
            if (onFailure) onFailure(error.code, error.message);
        });
    }
}

void SandboxSocialLogin::Logout(SocialPlatform platform) {
    _loggedIn &= ~Bit(platform);
}

bool SandboxSocialLogin::IsLoggedIn(SocialPlatform platform) const {
    return (_loggedIn & Bit(platform)) != 0;
}

}  // namespace Platform::SocialLogin
