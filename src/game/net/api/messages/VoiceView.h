/*
 * Declares the typed request behind "memory/voice/view". VoicePost and VoiceResponse, its post and
 * answer types, are not declared here but come from the included headers.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ComicView.h"

namespace API::Memory {

// "memory/voice/view": marks a voice as viewed.
class VoiceView final : public Zelvin::Networking::API::JsonAPIRequest<VoicePost, VoiceResponse> {
public:
    VoiceView();
    ~VoiceView() override;

    static constexpr std::string_view API_NAME = "memory/voice/view";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Memory

CLIENT_ENDPOINT_EXTERN(::API::Memory::VoiceView)
