#include "net/api/messages/PotentialDataRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::PotentialDataRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(PotentialDataPost, userCardIdList)

}  // namespace API

API::PotentialDataRequest::PotentialDataRequest() = default;
API::PotentialDataRequest::~PotentialDataRequest() = default;
