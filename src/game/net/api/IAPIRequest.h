#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Base/Result.h"
#include "app/storage/Bytes.h"
#include "net/api/APIErrorResponseData.h"
#include "net/api/APIResponseDataBase.h"
#include "net/api/IAPIRequestDelegate.h"
#include "net/transfer/ErrorResponseData.h"
#include "net/transfer/HeaderDictionary.h"
#include "net/transfer/ResponseData.h"

namespace Zelvin::Networking::API {

class IAPIRequest;

using OnRequestComplete = std::function<void()>;
// Where a request hands the error of its answer: the manager's error routing.
using OnAPIErrorRoute = std::function<void(IAPIRequest& request, const APIErrorResponseData& error)>;

// One call to the game server. Requests are shared objects: the manager holds a request from
// Send until it has finished, so the sender may drop its reference after Send. A request's
// callbacks must not own the request (capture a weak_ptr), or it is never freed.
class IAPIRequest : public std::enable_shared_from_this<IAPIRequest> {
public:
    virtual ~IAPIRequest() = default;

    virtual IAPIRequestDelegate& delegator() = 0;
    [[nodiscard]] virtual int priority() const = 0;
    [[nodiscard]] virtual float timeout() const = 0;
    virtual void SetTimeout(float seconds) = 0;
    // Base URL + "/" + endpoint name.
    [[nodiscard]] virtual std::string endPoint() const = 0;
    [[nodiscard]] virtual std::string contentType() const = 0;
    [[nodiscard]] virtual const HTTP::HeaderDictionary& postHeaders() const = 0;
    // The body; empty when neither SetData nor SetRawData ran.
    [[nodiscard]] virtual const Bytes& data() const = 0;
    [[nodiscard]] virtual const std::string& responseTime() const = 0;
    [[nodiscard]] virtual bool isError() const = 0;
    [[nodiscard]] virtual bool doOutputPostData() const = 0;
    [[nodiscard]] virtual const OnRequestComplete& onRequestComplete() const = 0;
    virtual void SetOnRequestComplete(OnRequestComplete callback) = 0;
    virtual void Initialize(std::string baseURL, std::string apiName) = 0;
    virtual void SetHeaders(HTTP::HeaderDictionary header) = 0;
    // Replaces the value of a header of that name, else adds it.
    virtual void AddHeader(std::string name, std::string value) = 0;

    // The payload of the last good answer as a T; none when there is none or it is not a T.
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> GetResponseData() const {
        if constexpr (std::is_base_of_v<APIResponseDataBase, T>) {
            return std::dynamic_pointer_cast<const T>(ResponseDataBase());
        } else {
            std::any object = ResponseObject();
            if (auto* held = std::any_cast<std::shared_ptr<const T>>(&object)) return *held;
            return nullptr;
        }
    }

    // Adds the platform signature and the resource version, then queues the request.
    virtual void Send() = 0;
    // Reads a transport success; an error goes to `onApiError`. Called by the manager only.
    virtual void OnHTTPReceived(const HTTP::ResponseData& response, const OnAPIErrorRoute& onApiError) = 0;
    [[nodiscard]] virtual APIErrorResponseData CreateAPIErrorResponse(
        const std::optional<HTTP::ErrorResponseData>& response) const = 0;
    virtual void InvokeSuccessReceivedCallBack(bool isSkipCallBack) = 0;
    virtual void InvokeErrorCallBack(const APIErrorResponseData& error, bool isSkipCallBack) = 0;

    // Set when the body could not be made; such a request is never sent, its error is routed.
    [[nodiscard]] virtual const std::optional<Engine::Error>& bodyError() const = 0;

protected:
    [[nodiscard]] virtual std::shared_ptr<const APIResponseDataBase> ResponseDataBase() const = 0;
    // A std::shared_ptr<const ResType>, or empty.
    [[nodiscard]] virtual std::any ResponseObject() const = 0;
};

}  // namespace Zelvin::Networking::API
