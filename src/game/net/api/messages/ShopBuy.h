#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct ShopBuyPost {
    int shopId = 0;
    int referenceId = 0;
    int number = 0;
};
ENGINE_JSON_RECORD_DECLARE(ShopBuyPost)

class ShopBuyResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(ShopBuyResponse, ResponseBase)

// "shop/buy": buys in a shop with diamonds (shop 2: AP or BP recovery; shop 3: items).
class ShopBuy final : public Zelvin::Networking::API::JsonAPIRequest<ShopBuyPost, ShopBuyResponse> {
public:
    ShopBuy();
    ~ShopBuy() override;

    static constexpr std::string_view API_NAME = "shop/buy";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ShopBuy)
