/*
 * Declares the call that fetches what the home page shows. It takes no parameters, and the answer
 * adds badges and banners to the common ResponseBase part.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/NullPost.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct BannerData {
    int id = 0;
    std::string title;
    int typeId = 0;
    std::string imageUrl;
    std::string transition;
    // Start and end are kept as text; nothing in this record checks that a banner is within its
    // period.
    std::string startAt;
    std::string endAt;
    int priority = 0;
};
ENGINE_JSON_RECORD_DECLARE(BannerData)

class HomeNoticeResponse : public ResponseBase {
public:
    // Can tell a missing badge list from an empty one, so test it before use. Banner below is a
    // plain vector and has no such third state.
    std::optional<std::vector<::User::UserBadge>> Badge;
    std::vector<::API::BannerData> Banner;
};
ENGINE_JSON_RECORD_DERIVED(HomeNoticeResponse, ResponseBase, Badge, Banner)

// "home/notice": the badges and banners of the home page.
class HomeNoticeRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<Zelvin::Networking::API::NullPost, HomeNoticeResponse> {
public:
    HomeNoticeRequest();
    ~HomeNoticeRequest() override;

    static constexpr std::string_view API_NAME = "home/notice";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::HomeNoticeRequest)
