/*
 * Instantiates the gacha draw endpoint, defines the JSON record of its post and the request's
 * defaulted constructor and destructor.
 */
#include "net/api/messages/GachaDraw.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Gacha::GachaDraw)

namespace API::Gacha {

ENGINE_JSON_RECORD_DEFINE(GachaDrawPost, gachaId, gachaDetailId, consumeAssetId)

}  // namespace API::Gacha

API::Gacha::GachaDraw::GachaDraw() = default;
API::Gacha::GachaDraw::~GachaDraw() = default;
