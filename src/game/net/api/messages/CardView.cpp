#include "net/api/messages/CardView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::CardView)
