#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/EnumList.h"
#include "masterdata/records/DTOChallenge.h"
#include "masterdata/records/DTOChallengeContent.h"
#include "masterdata/records/DTOChallengeSetting.h"
#include "model/Reward.h"

namespace Zelvin::Game::Scene {
class TransferParam;
}

namespace Logic {

// The member names of an enumeration that a challenge's transition text may name.
template <class T>
struct EnumNames;

template <>
struct EnumNames<Zelvin::Game::EnumList::QuestType> {
    static std::optional<Zelvin::Game::EnumList::QuestType> FromName(std::string_view name) {
        return Zelvin::Game::EnumList::QuestTypeFromName(name);
    }
};

// One challenge step (a challenge and one of its settings) as the challenge lists show it. The
// screen change of a step belongs to the challenge pages.
class Challenge {
public:
    static constexpr int BEGINNER_CHALLENGE_ID =
        static_cast<int>(Zelvin::Game::EnumList::ChallengeType::BEGINNER);

    Challenge() = default;
    Challenge(int challengeId, int challengeSettingId)
        : challengeId(challengeId), challengeSettingId(challengeSettingId) {}

    int challengeId = 0;
    int challengeSettingId = 0;
    DTO::DTOChallenge _challengeMaster{};
    DTO::DTOChallengeSetting _settingMaster{};
    DTO::DTOChallengeContent _contentMaster{};

    const DTO::DTOChallenge& ChallengeMaster();
    const DTO::DTOChallengeSetting& SettingMaster();
    const DTO::DTOChallengeContent& ContentMaster();
    // The goal's text with its condition, value and (for an event challenge) point name filled in.
    std::string Description();
    // The setting's filled asset slots, in slot order.
    std::vector<Reward> Rewards();
    // The last step of the beginner challenge (the largest setting id).
    bool IsLastBeginnerChallenge() const;

    // The screen change to where the step's goal is played; empty for "notTransition", an empty
    // text and a page name the navigator refuses. Defined with the challenge pages, which see the
    // page records.
    using Transition = std::function<void()>;
    Transition CreateTransition();
    using SceneParam = std::shared_ptr<Zelvin::Game::Scene::TransferParam>;
    static SceneParam CreateSceneChangeParam(std::string_view path, int id);
    static SceneParam CreateSceneChangeParam(std::string_view path, std::string_view type);

    // The member named `type` in upper case; T{} (0) when there is none.
    template <class T>
    static T EnumParse(std::string_view type) {
        std::string upper(type);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return EnumNames<T>::FromName(upper).value_or(T{});
    }
};

}  // namespace Logic
