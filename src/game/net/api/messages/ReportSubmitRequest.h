#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/PatrolViewRequest.h"

namespace API {

struct ReportPost {
    int typeId = 0;
    int frameId = 0;
};
ENGINE_JSON_RECORD_DECLARE(ReportPost)

// "treasure/report": submits the patrol report.
class ReportSubmitRequest final : public Zelvin::Networking::API::JsonAPIRequest<ReportPost, PatrolResponse> {
public:
    ReportSubmitRequest();
    ~ReportSubmitRequest() override;

    static constexpr std::string_view API_NAME = "treasure/report";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ReportSubmitRequest)
