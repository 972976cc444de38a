/*
 * Declares the call that marks a movie as viewed. Its post and answer are VoicePost and
 * VoiceResponse from ComicView.h, despite their names, so changes to them affect this call.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ComicView.h"

namespace API::Memory {

// "memory/movie/view": marks a movie as viewed.
class MovieView final : public Zelvin::Networking::API::JsonAPIRequest<VoicePost, VoiceResponse> {
public:
    MovieView();
    ~MovieView() override;

    static constexpr std::string_view API_NAME = "memory/movie/view";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Memory

CLIENT_ENDPOINT_EXTERN(::API::Memory::MovieView)
