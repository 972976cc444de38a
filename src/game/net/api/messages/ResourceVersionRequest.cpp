#include "net/api/messages/ResourceVersionRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ResourceVersionRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(ResourceVersionResource, id, hash, name, version, uri)

}  // namespace API

API::ResourceVersionRequest::ResourceVersionRequest() = default;
API::ResourceVersionRequest::~ResourceVersionRequest() = default;
