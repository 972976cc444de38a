/*
 * Joins three serialisers behind one interface: one for the whole plain root, one for the bare
 * payload and one for the root that carries cipher text. Each call goes straight to one of them,
 * and its result, error included, comes back unchanged. The wrapper holds no state besides the
 * three pointers, which a subclass hands over on construction.
 */
#pragma once

#include <memory>
#include <utility>

#include "net/api/IAPISerializeWrapper.h"
#include "net/api/IAPISerializer.h"

namespace Zelvin::Networking::API {

// Forwards each operation to the serialiser of its pair; a subclass chooses the serialisers and
// reads the answer envelope in its format.
template <class PostType, class ResType>
class APISerializeWrapper : public IAPISerializeWrapper<PostType, ResType> {
public:
    using RootSerializer = IAPISerializer<APIPostRoot<PostType>, APIResponseRoot<ResType>>;
    using BodySerializer = IAPISerializer<PostType, ResType>;
    using CryoptRootSerializer = IAPISerializer<APIEncryptPostRoot, APIEncryptResponseRoot>;

    Engine::Result<Bytes> SerializePostRoot(const APIPostRoot<PostType>& root) override {
        return _serializer->Serialize(root);
    }
    Engine::Result<APIResponseRoot<ResType>> DeserializeResponseRoot(ByteSpan bytes) override {
        return _serializer->Deserialize(bytes);
    }
    Engine::Result<Bytes> SerializePostData(const PostType& post) override {
        return _bodySerializer->Serialize(post);
    }
    Engine::Result<ResType> DeserializeResponseData(ByteSpan bytes) override {
        return _bodySerializer->Deserialize(bytes);
    }
    // The encrypted roots are the same types for every PostType and ResType, so this serialiser
    // does not depend on the template arguments.
    Engine::Result<Bytes> SerializeCryoptPostRoot(const APIEncryptPostRoot& root) override {
        return _cryoptRootSerializer->Serialize(root);
    }
    Engine::Result<APIEncryptResponseRoot> DeserializeCryoptResponseRoot(ByteSpan bytes) override {
        return _cryoptRootSerializer->Deserialize(bytes);
    }

protected:
    // Takes sole ownership of all three. Each method dereferences its pointer without a test, so a
    // subclass must pass three real objects.
    APISerializeWrapper(std::unique_ptr<RootSerializer> serializer,
                        std::unique_ptr<BodySerializer> bodySerializer,
                        std::unique_ptr<CryoptRootSerializer> cryoptRootSerializer)
        : _serializer(std::move(serializer)),
          _bodySerializer(std::move(bodySerializer)),
          _cryoptRootSerializer(std::move(cryoptRootSerializer)) {}

private:
    std::unique_ptr<RootSerializer> _serializer;
    std::unique_ptr<BodySerializer> _bodySerializer;
    std::unique_ptr<CryoptRootSerializer> _cryoptRootSerializer;
};

}  // namespace Zelvin::Networking::API
