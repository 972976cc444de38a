#include "net/api/messages/LogRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::LogRequest)
