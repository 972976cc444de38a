/*
 * Instantiates the memory/comic/view endpoint and registers masterId as its post's JSON field.
 */
#include "net/api/messages/ComicView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::ComicView)

namespace API::Memory {

ENGINE_JSON_RECORD_DEFINE(VoicePost, masterId)

}  // namespace API::Memory

API::Memory::ComicView::ComicView() = default;
API::Memory::ComicView::~ComicView() = default;
