#include "net/api/messages/PresentReceiveRequesst.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::PresentReceiveRequesst)
