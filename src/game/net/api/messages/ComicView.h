/*
 * Describes the memory/comic/view call, which posts one master id and gets an answer with no
 * fields beyond ResponseBase.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Memory {

// Named for voices, yet it is the post of the comic endpoint, so editing it changes ComicView.
struct VoicePost {
    int masterId = 0;
};
ENGINE_JSON_RECORD_DECLARE(VoicePost)

class VoiceResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(VoiceResponse, ResponseBase)

// "memory/comic/view": marks a comic as viewed.
class ComicView final : public Zelvin::Networking::API::JsonAPIRequest<VoicePost, VoiceResponse> {
public:
    ComicView();
    ~ComicView() override;

    static constexpr std::string_view API_NAME = "memory/comic/view";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Memory

CLIENT_ENDPOINT_EXTERN(::API::Memory::ComicView)
