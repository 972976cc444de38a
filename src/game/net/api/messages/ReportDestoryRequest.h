#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/PatrolViewRequest.h"
#include "net/api/messages/ReportSubmitRequest.h"

namespace API {

// "treasure/destroy": discards the patrol report.
class ReportDestoryRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<ReportPost, PatrolResponse> {
public:
    ReportDestoryRequest();
    ~ReportDestoryRequest() override;

    static constexpr std::string_view API_NAME = "treasure/destroy";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ReportDestoryRequest)
