#include "net/api/messages/ChallengeProgress.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ChallengeProgress)
