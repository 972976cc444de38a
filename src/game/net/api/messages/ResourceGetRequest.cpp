#include "net/api/messages/ResourceGetRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ResourceGetRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(ResourceGetClientVersion, osType, isUsed, isForced, resourceVersion)
ENGINE_JSON_RECORD_DEFINE(ResourceGetClient, Version)
ENGINE_JSON_RECORD_DEFINE(ResourceGetResponse, Client)

}  // namespace API

API::ResourceGetRequest::ResourceGetRequest() = default;
API::ResourceGetRequest::~ResourceGetRequest() = default;
