#include "net/api/messages/UserPresentRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::UserPresentRequest)
