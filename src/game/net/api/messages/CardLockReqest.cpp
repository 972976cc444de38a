#include "net/api/messages/CardLockReqest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CardLockReqest)
