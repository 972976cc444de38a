#include "net/api/messages/CharaNominateRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CharaNominateRequest)
