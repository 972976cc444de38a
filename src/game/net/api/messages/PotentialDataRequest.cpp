#include "net/api/messages/PotentialDataRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::PotentialDataRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(PotentialDataPost, userCardIdList)

}  // namespace API
