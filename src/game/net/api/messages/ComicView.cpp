#include "net/api/messages/ComicView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::ComicView)
