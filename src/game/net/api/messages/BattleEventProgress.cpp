#include "net/api/messages/BattleEventProgress.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::BattleEventProgress)
