/*
 * Instantiates the chara endpoint, whose post and response need no records here.
 */
#include "net/api/messages/CharaRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CharaRequest)

API::CharaRequest::CharaRequest() = default;
API::CharaRequest::~CharaRequest() = default;
