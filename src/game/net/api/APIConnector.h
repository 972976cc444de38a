#pragma once

#include <memory>
#include <string>
#include <utility>

#include "net/api/IAPIConnector.h"
#include "net/transfer/HTTPMethod.h"

namespace Zelvin::Networking::API {

// Copies the request into one HTTP connector of Factory (POST to its end point) when made.
template <class Factory>
class APIConnector : public IAPIConnector {
public:
    explicit APIConnector(std::shared_ptr<IAPIRequest> request) : _request(std::move(request)) {
        Factory factory;
        _connector = factory.CreateConnector(_request->endPoint(), HTTP::HTTPMethod::Post);
        _connector->SetTimeout(_request->timeout());
        for (const auto& [name, value] : _request->postHeaders())
            _connector->AddHeader(name, value);
        _connector->SetRawData(_request->data());
    }

    void SetTimeout(float seconds) override { _connector->SetTimeout(seconds); }
    [[nodiscard]] std::shared_ptr<HTTP::IConnector> connector() const override { return _connector; }
    void SetHeaders(const HTTP::HeaderDictionary& header) override {
        for (const auto& [name, value] : header)
            _connector->AddHeader(name, value);
    }
    void SetHeader(std::string name, std::string value) override {
        _connector->AddHeader(std::move(name), std::move(value));
    }
    void SetData(Bytes data) override { _connector->SetRawData(std::move(data)); }

    // The HTTP connector keeps itself (and, through these callbacks, the request) alive until it
    // has reported, so this object may be dropped after Send.
    void Send(OnAPIConnectFinished onFinished, OnAPIConnectError onError) override {
        auto request = _request;
        _connector->Send(
            [request, onFinished = std::move(onFinished)](const HTTP::ResponseData& response) {
                if (onFinished) onFinished(request, response);
            },
            [request, onError = std::move(onError)](const HTTP::ErrorResponseData& response) {
                if (onError) onError(request, response);
            },
            request->doOutputPostData());
    }

private:
    std::shared_ptr<HTTP::IConnector> _connector;
    std::shared_ptr<IAPIRequest> _request;
};

}  // namespace Zelvin::Networking::API
