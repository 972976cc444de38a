#pragma once

#include <memory>
#include <string>

#include "net/api/IAPIConnector.h"

namespace Zelvin::Networking::API {

// An inert connector: it has no HTTP connector and never answers.
class LocalAPIConnector final : public IAPIConnector {
public:
    void SetTimeout(float) override {}
    [[nodiscard]] std::shared_ptr<HTTP::IConnector> connector() const override { return nullptr; }
    void SetHeaders(const HTTP::HeaderDictionary&) override {}
    void SetHeader(std::string, std::string) override {}
    void SetData(Bytes) override {}
    void Send(OnAPIConnectFinished, OnAPIConnectError) override {}
};

}  // namespace Zelvin::Networking::API
