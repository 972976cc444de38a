#include "net/api/messages/LoveStoryRead.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::LoveStoryRead)
