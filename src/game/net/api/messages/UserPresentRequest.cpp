/*
 * Instantiates the "present/find" endpoint and defines the JSON fields its post carries.
 */
#include "net/api/messages/UserPresentRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::UserPresentRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(PresentPost, kindIdList, orderBy)

}  // namespace API

API::UserPresentRequest::UserPresentRequest() = default;
API::UserPresentRequest::~UserPresentRequest() = default;
