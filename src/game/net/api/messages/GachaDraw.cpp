#include "net/api/messages/GachaDraw.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Gacha::GachaDraw)
