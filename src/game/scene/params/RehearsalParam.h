/*
 * Carries a rehearsal's ids, start request, user, rewards and result together by shared pointer.
 * Forward declarations are enough for those pointers, but code that reads the objects must include
 * their headers.
 */
#pragma once

#include <memory>
#include <vector>

#include "scene/ChangeSceneBaseParam.h"

class User;
namespace API {
struct BattleMainPlayPost;
}
namespace Logic {
struct Reward;
struct Battle;
}  // namespace Logic

namespace SceneChangeParam {

class RehearsalParam : public ChangeSceneBaseParam {
public:
    int eventId = 0;
    int stageId = 0;
    // The start request sent.
    std::shared_ptr<API::BattleMainPlayPost> battleMainPlayPost;
    std::shared_ptr<User> user;
    std::vector<std::shared_ptr<Logic::Reward>> reward;
    // The result block.
    std::shared_ptr<Logic::Battle> battle;
};

}  // namespace SceneChangeParam
