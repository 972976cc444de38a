#include "net/api/messages/ShopBuy.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ShopBuy)

namespace API {

ENGINE_JSON_RECORD_DEFINE(ShopBuyPost, shopId, referenceId, number)

}  // namespace API

API::ShopBuy::ShopBuy() = default;
API::ShopBuy::~ShopBuy() = default;
