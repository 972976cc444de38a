#include "net/api/messages/KeyHooks.h"

#include "Base/Debug.h"
#include "net/api/APIManager.h"

namespace API::Detail {

Engine::Result<std::string> KeyHeader(const Zelvin::Networking::HTTP::ResponseHeaders& headers,
                                      std::string_view name) {
    auto it = headers.find(name);
    if (it == headers.end() || it->second.empty())
        return Engine::Error{1, "the answer has no " + std::string(name) + " header"};
    return it->second;
}

Engine::Status KeyStored(Engine::Status stored) {
    if (stored) return stored;
    if (stored.GetError().Code<Zelvin::Game::APIKeyError>() == Zelvin::Game::APIKeyError::SaveFailed) {
        Engine::Debug::LogWarning("keys kept in memory only: " + stored.GetError().message);
        return Engine::Success();
    }
    return stored;
}

}  // namespace API::Detail
