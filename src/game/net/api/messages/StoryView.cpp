#include "net/api/messages/StoryView.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::StoryView)

namespace API::Memory {

ENGINE_JSON_RECORD_DEFINE(StoryPost, masterId, storyTypeId)

}  // namespace API::Memory

API::Memory::StoryView::StoryView() = default;
API::Memory::StoryView::~StoryView() = default;
