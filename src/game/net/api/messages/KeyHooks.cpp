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
    // A key that did not reach both files would be lost or stale at the next start, so a failed
    // save fails the exchange like any other error (the main record's copy wins at the next start).
    if (!stored) Engine::Debug::LogWarning("keys not stored: " + stored.GetError().message);
    return stored;
}

}  // namespace API::Detail
