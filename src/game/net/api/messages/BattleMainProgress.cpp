#include "net/api/messages/BattleMainProgress.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::BattleMainProgress)
