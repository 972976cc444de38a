#include "net/api/messages/CardTalentByCardRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CardTalentByCardRequest)
