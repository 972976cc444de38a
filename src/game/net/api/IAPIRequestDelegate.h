#pragma once

#include <string>

#include "Base/Result.h"
#include "net/api/APIErrorResponseData.h"
#include "net/transfer/ResponseData.h"

namespace Zelvin::Networking::API {

// The overridable switches of one request (the request is its own delegate).
class IAPIRequestDelegate {
public:
    virtual ~IAPIRequestDelegate() = default;
    [[nodiscard]] virtual std::string apiName() const = 0;
    [[nodiscard]] virtual bool doValidation() const = 0;
    [[nodiscard]] virtual bool doEncrypt() const = 0;
    virtual void SetDoEncrypt(bool doEncrypt) = 0;
    [[nodiscard]] virtual bool ignoreError() const = 0;
    [[nodiscard]] virtual bool forceInvokeCallBack() const = 0;
};

// The typed hooks of a request: a good answer's payload before any callback sees it, and the
// error the caller is about to hear.
template <class ResType>
class IAPIResponseDelegate {
public:
    virtual ~IAPIResponseDelegate() = default;
    // An error makes the answer unreadable (the caller hears 900001 instead of success).
    virtual Engine::Status OnReceived(const HTTP::ResponseHeaders& headers, ResType& response) = 0;
    virtual void OnErrorReceived(const APIErrorResponseData& response) = 0;
};

}  // namespace Zelvin::Networking::API
