#include "net/api/messages/CharaRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CharaRequest)
