/*
 * Defines the event quest cancel request's defaulted constructor and destructor.
 */
#include "net/api/messages/EventQuestCancelRequest.h"

API::EventQuestCancelRequest::EventQuestCancelRequest() = default;
API::EventQuestCancelRequest::~EventQuestCancelRequest() = default;
