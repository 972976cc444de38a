/*
 * Instantiates the home notice endpoint, defines the JSON record of a banner and the request's
 * defaulted constructor and destructor.
 */
#include "net/api/messages/HomeNoticeRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::HomeNoticeRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(BannerData, id, title, typeId, imageUrl, transition, startAt, endAt, priority)

}  // namespace API

API::HomeNoticeRequest::HomeNoticeRequest() = default;
API::HomeNoticeRequest::~HomeNoticeRequest() = default;
