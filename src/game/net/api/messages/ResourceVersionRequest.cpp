#include "net/api/messages/ResourceVersionRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ResourceVersionRequest)
