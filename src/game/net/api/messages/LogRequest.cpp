/*
 * Instantiates the behaviour log endpoint, defines the JSON record of its post and the request's
 * defaulted constructor and destructor.
 */
#include "net/api/messages/LogRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::LogRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(LogRequestPost, type)

}  // namespace API

API::LogRequest::LogRequest() = default;
API::LogRequest::~LogRequest() = default;
