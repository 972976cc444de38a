#include "net/api/messages/ChallengeReceive.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ChallengeReceive)
