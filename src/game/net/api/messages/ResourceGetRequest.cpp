#include "net/api/messages/ResourceGetRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ResourceGetRequest)
