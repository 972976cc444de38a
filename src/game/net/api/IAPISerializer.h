#pragma once

#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Networking::API {

enum class SerializeError {
    // Not JSON at all (an empty text included).
    Malformed = 1,
    // JSON whose values do not fit the record.
    TypeMismatch = 2,
    // JSON that holds no object (null, a number, a list): no record came back.
    NoObject = 3,
    // The record cannot be written (a text that is not UTF-8).
    Unwritable = 4,
};

// Converts a post record to body bytes and body bytes to a response record.
template <class Post, class Response>
class IAPISerializer {
public:
    virtual ~IAPISerializer() = default;
    virtual Engine::Result<Bytes> Serialize(const Post& post) = 0;
    virtual Engine::Result<Response> Deserialize(ByteSpan bytes) = 0;
};

}  // namespace Zelvin::Networking::API
