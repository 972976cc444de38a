/*
 * Declares the call that marks a love story as read. It has a post of its own but takes
 * StoryReadResponse from StoryRead.h, so a change to that answer reaches this call.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/StoryRead.h"

namespace API {

struct LoveStoryReadPost {
    int storyId = 0;
    // Goes out beside the story id, so a caller fills in both; either one left alone is sent as 0.
    int charaId = 0;
};
ENGINE_JSON_RECORD_DECLARE(LoveStoryReadPost)

// "story/love/read": marks a love story as read; no screen sends it.
class LoveStoryRead final
    : public Zelvin::Networking::API::JsonAPIRequest<LoveStoryReadPost, StoryReadResponse> {
public:
    LoveStoryRead();
    ~LoveStoryRead() override;

    static constexpr std::string_view API_NAME = "story/love/read";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::LoveStoryRead)
