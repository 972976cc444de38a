#include "net/api/messages/PotentialRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::PotentialRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(PotentialPost, userCardId, depth, position, useDiamond)

}  // namespace API

API::PotentialRequest::PotentialRequest() = default;
API::PotentialRequest::~PotentialRequest() = default;
