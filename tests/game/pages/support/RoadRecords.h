#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "Notifications/InstallAttribution.h"
#include "devserver/api/GameApi.h"
#include "nlohmann/json.hpp"

namespace PagesTest {

// The tutorial's step reports the server took, in order, as "step" or "step/chara" for one naming
// a character.
inline std::vector<std::string> TutorialStepPosts(const Tools::GameApi& api) {
    std::vector<std::string> posts;
    for (const auto& call : api.Calls()) {
        if (call.endpoint != "introduction/step" || call.result != 0) continue;
        const auto post = nlohmann::json::parse(call.post, nullptr, false);
        const int chara = post.value("charaId", 0);
        posts.push_back(std::to_string(post.value("masterId", 0)) +
                        (chara ? "/" + std::to_string(chara) : std::string()));
    }
    return posts;
}

// The event tokens of the install-attribution entries written on this device, oldest first.
inline std::vector<std::string> AttributionTokens() {
    std::vector<std::string> tokens;
    std::ifstream in(Platform::Notifications::InstallAttribution::LogFile());
    for (std::string line; std::getline(in, line);) {
        const auto from = line.find('\t');
        if (from == std::string::npos) continue;
        tokens.push_back(line.substr(from + 1, line.find('\t', from + 1) - from - 1));
    }
    return tokens;
}

}  // namespace PagesTest
