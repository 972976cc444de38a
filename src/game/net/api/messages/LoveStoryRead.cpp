/*
 * Instantiates the love story endpoint, defines the JSON record of its post and the request's
 * defaulted constructor and destructor.
 */
#include "net/api/messages/LoveStoryRead.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::LoveStoryRead)

namespace API {

ENGINE_JSON_RECORD_DEFINE(LoveStoryReadPost, storyId, charaId)

}  // namespace API

API::LoveStoryRead::LoveStoryRead() = default;
API::LoveStoryRead::~LoveStoryRead() = default;
