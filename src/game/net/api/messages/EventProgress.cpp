#include "net/api/messages/EventProgress.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::EventProgress)
