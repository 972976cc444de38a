#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "app/storage/Base64.h"
#include "net/api/APIEncryptPostRoot.h"
#include "net/api/APIPostRoot.h"
#include "net/api/APIRequestBase.h"
#include "net/api/IAPIRequestDelegate.h"
#include "net/api/IAPISerializeWrapper.h"

namespace Zelvin::Networking::API {

// One call to the server over a post record and a response payload. An endpoint names itself
// (apiName) and may copy data out of a good answer in OnReceived, before any callback runs.
template <class PostType, class ResType>
class APIRequest : public APIRequestBase, public IAPIResponseDelegate<ResType> {
public:
    using PostDataType = PostType;
    using ResponseType = ResType;
    using OnRequestSuccess = std::function<void(const ResType& response)>;
    using OnRequestError = std::function<void(IAPIRequest& request, const APIErrorResponseData& error)>;

    // Either may be empty.
    OnRequestSuccess onRequestSuccessCallBack;
    OnRequestError onRequestErrorCallBack;

    [[nodiscard]] const PostType& postData() const { return _postData; }
    // The payload of the last good answer; none before one arrived.
    [[nodiscard]] std::shared_ptr<const ResType> Response() const { return _responceObject; }

    // Serialises the body now (encrypted when encryption is on), so it must come before Send.
    void SetData(const PostType& post) {
        _postData = post;
        if (doEncrypt()) {
            auto bytes = _serializeWrapper->SerializePostData(post);
            if (!bytes) return StoreBody(bytes.GetError());
            auto cipher = EncryptBody(bytes.Value());
            if (!cipher) return StoreBody(cipher.GetError());
            StoreBody(_serializeWrapper->SerializeCryoptPostRoot(APIEncryptPostRoot(cipher.Value())));
        } else {
            APIPostRoot<PostType> root;
            root.d = post;
            StoreBody(_serializeWrapper->SerializePostRoot(root));
        }
    }

    using APIRequestBase::Send;
    void Send(OnRequestSuccess onSuccess, OnRequestError onError) {
        onRequestSuccessCallBack = std::move(onSuccess);
        onRequestErrorCallBack = std::move(onError);
        Send();
    }

    void InvokeSuccessReceivedCallBack(bool isSkipCallBack) override {
        // The callbacks may drop the sender's last reference.
        auto self = weak_from_this().lock();
        auto payload = Response();
        if ((!isSkipCallBack || forceInvokeCallBack()) && onRequestSuccessCallBack && payload) {
            OnRequestSuccess callback = onRequestSuccessCallBack;
            callback(*payload);
        }
        RunRequestComplete();
    }

    void InvokeErrorCallBack(const APIErrorResponseData& error, bool isSkipCallBack) override {
        auto self = weak_from_this().lock();
        this->OnErrorReceived(error);
        if ((!isSkipCallBack || forceInvokeCallBack()) && onRequestErrorCallBack) {
            OnRequestError callback = onRequestErrorCallBack;
            callback(*this, error);
        }
        RunRequestComplete();
    }

    Engine::Status OnReceived(const HTTP::ResponseHeaders&, ResType&) override { return Engine::Success(); }
    void OnErrorReceived(const APIErrorResponseData&) override {}

protected:
    virtual std::unique_ptr<IAPISerializeWrapper<PostType, ResType>> CreateSerializeWrapper() = 0;

    void CreateSerializer() override { _serializeWrapper = CreateSerializeWrapper(); }

    Engine::Result<ResponseRootBase> ReadResponse(ByteSpan body) override {
        auto envelope = _serializeWrapper->DeserializeResponseEnvelope(body);
        if (!envelope) return envelope.GetError();
        ResponseRootBase root = envelope.Value()->root();
        // Kept for ReadPayload only when the answer is good; an error's payload is never read.
        if (root.r == 0) _envelope = std::move(envelope).Value();
        return root;
    }

    Engine::Status ReadPayload(bool isEncrypted) override {
        auto envelope = std::move(_envelope);
        if (!isEncrypted) {
            auto payload = envelope->Payload();
            if (!payload) return payload.GetError();
            _responceObject = std::make_shared<ResType>(std::move(payload).Value());
            return Engine::Success();
        }
        auto text = envelope->CipherText();
        if (!text) return text.GetError();
        // Only a non-empty text is a cipher text; an answer without one has the empty payload.
        if (text.Value().empty()) {
            _responceObject = std::make_shared<ResType>();
            return Engine::Success();
        }
        // Decoded and decrypted in one pass into a reused buffer, then parsed once into the record.
        auto plain = DecryptCipherText(text.Value());
        if (!plain) return plain.GetError();
        auto payload = _serializeWrapper->DeserializeResponseData(plain.Value());
        if (!payload) return payload.GetError();
        _responceObject = std::make_shared<ResType>(std::move(payload).Value());
        return Engine::Success();
    }

    Engine::Status InvokeOnReceived(const HTTP::ResponseHeaders& headers) override {
        return this->OnReceived(headers, *_responceObject);
    }

    [[nodiscard]] std::shared_ptr<const APIResponseDataBase> ResponseDataBase() const override {
        if constexpr (std::is_base_of_v<APIResponseDataBase, ResType>) {
            return _responceObject;
        } else {
            return nullptr;
        }
    }
    [[nodiscard]] std::any ResponseObject() const override {
        if (!_responceObject) return {};
        return std::shared_ptr<const ResType>(_responceObject);
    }

private:
    PostType _postData{};
    std::shared_ptr<ResType> _responceObject;
    std::unique_ptr<IAPISerializeWrapper<PostType, ResType>> _serializeWrapper;
    // The answer being read, between ReadResponse and ReadPayload.
    std::unique_ptr<IResponseEnvelope<ResType>> _envelope;
};

}  // namespace Zelvin::Networking::API
