/*
 * Instantiates the nickname endpoint, defines the JSON records of the post, the nickname and the
 * answer, and the request's defaulted constructor and destructor.
 */
#include "net/api/messages/NickNameRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::NickNameRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(NickNamePost, playerId)
ENGINE_JSON_RECORD_DEFINE(NickName, value)
ENGINE_JSON_RECORD_DEFINE(NickNameResponse, Nickname)

}  // namespace API

API::NickNameRequest::NickNameRequest() = default;
API::NickNameRequest::~NickNameRequest() = default;
