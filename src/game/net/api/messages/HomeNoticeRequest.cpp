#include "net/api/messages/HomeNoticeRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::HomeNoticeRequest)
