/*
 * Defines the voice view request's constructor and destructor out of line.
 */
#include "net/api/messages/VoiceView.h"

API::Memory::VoiceView::VoiceView() = default;
API::Memory::VoiceView::~VoiceView() = default;
