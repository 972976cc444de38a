#include "net/api/messages/CharaStoryRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CharaStoryRequest)
