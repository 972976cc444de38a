#include "net/api/messages/StoryRead.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::StoryRead)
