/*
 * Instantiates the chara/nominate endpoint and registers charaId as the JSON field of its post.
 */
#include "net/api/messages/CharaNominateRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CharaNominateRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(CharaNominatePost, charaId)

}  // namespace API

API::CharaNominateRequest::CharaNominateRequest() = default;
API::CharaNominateRequest::~CharaNominateRequest() = default;
