#include "net/api/messages/ShopBuy.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ShopBuy)
