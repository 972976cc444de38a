#include "net/api/messages/MemoryView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::MemoryView)
