/*
 * Instantiates the tutorial endpoint, defines the JSON record of its post and the request's
 * defaulted constructor and destructor.
 */
#include "net/api/messages/IntroductionRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::IntroductionRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(IntroductionPost, masterId, charaId)

}  // namespace API

API::IntroductionRequest::IntroductionRequest() = default;
API::IntroductionRequest::~IntroductionRequest() = default;
