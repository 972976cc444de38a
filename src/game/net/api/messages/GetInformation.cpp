#include "net/api/messages/GetInformation.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Gacha::GetInformation)
