#pragma once

#include "Base/Result.h"
#include "app/storage/Bytes.h"
#include "net/api/APIEncryptPostRoot.h"
#include "net/api/APIEncryptResponseRoot.h"
#include "net/api/APIPostRoot.h"
#include "net/api/APIResponseRoot.h"
#include "net/api/ResponseRootBase.h"

namespace Zelvin::Networking::API {

// The serialisers of one request type: the plain envelope, the bare records and the encrypted
// envelope; and the common answer members alone, read before the payload is looked at.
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
    virtual Engine::Result<ResponseRootBase> DeserializeResponseRootBase(ByteSpan bytes) = 0;
};

}  // namespace Zelvin::Networking::API
