#pragma once

#include <string>
#include <string_view>

#include "Base/Result.h"
#include "net/transfer/ResponseData.h"

namespace API::Detail {

// The value of a key header of a key exchange's answer, or an error when it is missing or empty.
Engine::Result<std::string> KeyHeader(const Zelvin::Networking::HTTP::ResponseHeaders& headers,
                                      std::string_view name);
// A key store's result as the hook's: any failure, a failed save included, makes the answer
// unreadable, so it reaches the sender through the error route.
Engine::Status KeyStored(Engine::Status stored);

}  // namespace API::Detail
