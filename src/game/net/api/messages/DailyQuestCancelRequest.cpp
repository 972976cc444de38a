/*
 * Defines the daily quest cancel request's defaulted constructor and destructor.
 */
#include "net/api/messages/DailyQuestCancelRequest.h"

API::DailyQuestCancelRequest::DailyQuestCancelRequest() = default;
API::DailyQuestCancelRequest::~DailyQuestCancelRequest() = default;
