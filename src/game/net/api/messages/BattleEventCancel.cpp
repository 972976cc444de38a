#include "net/api/messages/BattleEventCancel.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::BattleEventCancel)
