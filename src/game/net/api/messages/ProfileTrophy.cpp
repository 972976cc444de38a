#include "net/api/messages/ProfileTrophy.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::ProfileTrophy)
