#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {

void RegisterShop(EndpointRegistry& registry) {
    RegisterStateless(registry,
                      {"gacha/draw", "gacha/information", "shop/buy", "exchange/trade", "item/consume"});
}

}  // namespace Tools::ApiHandlers
