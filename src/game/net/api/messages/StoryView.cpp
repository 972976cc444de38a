#include "net/api/messages/StoryView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::StoryView)
