/*
 * Defines the daily quest progress request's defaulted constructor and destructor.
 */
#include "net/api/messages/DailyQuestProgressRequest.h"

API::DailyQuestProgressRequest::DailyQuestProgressRequest() = default;
API::DailyQuestProgressRequest::~DailyQuestProgressRequest() = default;
