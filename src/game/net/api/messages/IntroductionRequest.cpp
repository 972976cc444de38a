#include "net/api/messages/IntroductionRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::IntroductionRequest)
