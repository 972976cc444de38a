#include "net/api/messages/ChallengeAchive.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ChallengeAchive)
