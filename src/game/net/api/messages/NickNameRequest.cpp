#include "net/api/messages/NickNameRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::NickNameRequest)
