#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/Bytes.h"
#include "net/api/APIEncryptPostRoot.h"
#include "net/api/APIEncryptResponseRoot.h"
#include "net/api/APIPostRoot.h"
#include "net/api/APIResponseRoot.h"
#include "net/api/ResponseRootBase.h"

namespace Zelvin::Networking::API {

// One answer read once: its common members at once, and the payload or the cipher text from the
// same reading when asked, so a payload that does not fit never hides the server's result code.
template <class ResType>
class IResponseEnvelope {
public:
    virtual ~IResponseEnvelope() = default;
    [[nodiscard]] virtual const ResponseRootBase& root() const = 0;
    // `d` as the payload record; the empty record when the answer has none.
    virtual Engine::Result<ResType> Payload() = 0;
    // `d` as a text (the Base64 cipher text); the empty text when the answer has none. A view
    // into the answer, valid while this envelope lives.
    virtual Engine::Result<std::string_view> CipherText() = 0;
};

// The serialisers of one request type: the plain envelope, the bare records, the encrypted
// envelope, and the answer read once for the order in which its parts are looked at.
template <class PostType, class ResType>
class IAPISerializeWrapper {
public:
    virtual ~IAPISerializeWrapper() = default;
    virtual Engine::Result<Bytes> SerializePostRoot(const APIPostRoot<PostType>& root) = 0;
    virtual Engine::Result<APIResponseRoot<ResType>> DeserializeResponseRoot(ByteSpan bytes) = 0;
    virtual Engine::Result<Bytes> SerializePostData(const PostType& post) = 0;
    virtual Engine::Result<ResType> DeserializeResponseData(ByteSpan bytes) = 0;
    virtual Engine::Result<Bytes> SerializeCryoptPostRoot(const APIEncryptPostRoot& root) = 0;
    virtual Engine::Result<APIEncryptResponseRoot> DeserializeCryoptResponseRoot(ByteSpan bytes) = 0;
    virtual Engine::Result<std::unique_ptr<IResponseEnvelope<ResType>>> DeserializeResponseEnvelope(
        ByteSpan bytes) = 0;
};

}  // namespace Zelvin::Networking::API
