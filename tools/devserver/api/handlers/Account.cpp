/*
 * Answers the account endpoints, from creating a player and logging in to the tutorial steps.
 * Entry registers the player, fills its game state and sends a common key; Authorize replaces that
 * key and drops the session; Login issues a session key masked with the current common key. Keys
 * leave in answer headers, while player data goes under "User" in the payload. IntroductionStep
 * changes the stored User and passes the changed list on to the answer. RegisterAccount ties the
 * handlers to their paths.
 */
#include <algorithm>
#include <cstdint>

#include "devserver/api/ApiCrypto.h"
#include "devserver/api/GameApi.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

constexpr std::string_view ANSWER_AUTHORIZATION_KEY = "x-authorization-key";
constexpr std::string_view ANSWER_SESSION_KEY = "x-session-key";

// XOR with the same guid undoes the mask, so a receiver needs the guid of its own call to read the
// key. Base64 comes last because the XORed bytes need not be printable, and a header value must be
// text.
std::string Masked(const std::string& key, const std::string& guid) {
    return ApiCrypto::Base64Encode(ApiCrypto::XorCyclic(key, guid));
}

// Sets call.player itself; Authorize, Login, Log and IntroductionStep dereference it unchecked and
// so need it set beforehand. Names missing from the post become empty strings.
ApiAnswer Entry(ApiCall& call) {
    DevPlayer& player = call.players.Register(call.deviceId);
    call.player = &player;
    player.nickName = call.post.value("nickName", "");
    player.lastName = call.post.value("lastName", "");
    player.firstName = call.post.value("firstName", "");
    // Checked when the state was chosen.
    auto user = call.content.StartingUser(call.newPlayerState);
    DevGameState& state = call.states.Of(player.playerId);
    state.user = user.value_or(ApiCall::Json::object());
    state.friends = call.content.StartingRelations(call.newPlayerState);
    state.loginBonus.registeredAt = call.now;
    // A starting state listed in the bonus rules begins with its login bonus marked as granted.
    for (const auto& granted : call.content.LoginBonusRules().value("states", ApiCall::Json::array()))
        if (granted == call.newPlayerState) state.loginBonus.granted = true;
    // The finish time is held twice, in the User and in the player. Copying it here keeps
    // IntroductionStep, which tests the player's copy, from finishing the tutorial again.
    if (auto tutorialAt = state.user.find("tutorialAt");
        tutorialAt != state.user.end() && tutorialAt->is_string())
        player.tutorialAt = tutorialAt->get<std::string>();
    call.headers.emplace_back(ANSWER_AUTHORIZATION_KEY, Masked(player.commonKey, call.guid));
    ApiAnswer answer;
    answer.payload["User"] = {{"playerId", player.playerId}};
    return answer;
}

ApiAnswer Authorize(ApiCall& call) {
    DevPlayer& player = *call.player;
    // A new common key for the device that now holds the account.
    player.commonKey = PlayerStore::NewKey();
    // The old session ends with the old key; Login has to run again to set a new one.
    player.sessionKey.clear();
    call.players.Bind(player, call.deviceId);
    call.headers.emplace_back(ANSWER_AUTHORIZATION_KEY, Masked(player.commonKey, call.guid));
    ApiAnswer answer;
    answer.payload["User"] = {{"playerId", player.playerId}};
    return answer;
}

ApiAnswer Login(ApiCall& call) {
    DevPlayer& player = *call.player;
    player.sessionKey = PlayerStore::NewKey();
    ++player.loginCount;
    player.loginAt = call.now;
    // Two masks lie on the session key: the common key, then the guid. The common key must be the
    // one last sent by Entry or Authorize, or the unmasked result is wrong.
    std::string masked =
        ApiCrypto::XorCyclic(ApiCrypto::XorCyclic(player.sessionKey, player.commonKey), call.guid);
    call.headers.emplace_back(ANSWER_SESSION_KEY, ApiCrypto::Base64Encode(masked));
    // Granted before the User is taken, so the answer holds the rewards; the stored lists stay empty.
    ApiCall::Json bonus = TodaysLoginBonus(call);
    ApiAnswer answer;
    answer.payload["User"] = call.states.WholeUser(player);
    answer.payload["User"]["Login"] = {{"Bonus", std::move(bonus)}};
    // Comes after "User" is assigned, since that assignment would replace whatever the count had
    // put there.
    CountChallenge(call, answer, "Login");
    return answer;
}

ApiAnswer ResourceGet(ApiCall& call) {
    ApiAnswer answer;
    answer.payload["Client"] = {
        {"Version", ApiCall::Json::array({{{"osType", "2"},
                                           {"isUsed", "1"},
                                           {"isForced", "0"},
                                           {"resourceVersion", call.resourceVersion}}})}};
    return answer;
}

// The nickname of the account a data transfer takes over.
ApiAnswer NickName(ApiCall& call) {
    // The account is looked up by the posted id, not through call.player, which a call without a
    // player does not have.
    const DevPlayer* player = call.players.Find(call.post.value("playerId", ""));
    if (!player) return Refuse(GameApiCode::UNKNOWN_PLAYER, "unknown player");
    ApiAnswer answer;
    answer.payload["Nickname"] = ApiCall::Json::array({{{"value", player->nickName}}});
    return answer;
}

ApiAnswer ResourceVersion(ApiCall& call) {
    ApiAnswer answer;
    answer.payload["Resource"] = ApiCall::Json::array(
        {{{"id", "1"}, {"hash", ""}, {"name", "master"}, {"version", call.resourceVersion}, {"uri", ""}}});
    return answer;
}

// Behaviour log lines are kept per player, for tests to read.
ApiAnswer Log(ApiCall& call) {
    const std::string type = call.post.value("type", "");
    if (type.empty()) return Refuse(GameApiCode::UNKNOWN_ID, "ログの種類がありません");
    call.states.Of(call.player->playerId).behaviorLog.push_back(type);
    return ApiAnswer{};
}

// A tutorial step sets its flag; the last step of the table finishes the tutorial.
// The tutorial flags of a player's User (0 before the first step).
std::uint32_t StepFlags(const ApiCall::Json& user) {
    // Uses find rather than operator[], as the User is const here and a missing list simply means
    // no step is done. Only the first row counts.
    const auto it = user.find("Tutorial");
    if (it == user.end() || !it->is_array() || it->empty()) return 0;
    return static_cast<std::uint32_t>((*it)[0].value("flagIntroduction", 0));
}

// Checks everything before the first write, then sets the step's bit in the first Tutorial row,
// creating that row if needed. Repeating a finished step is accepted and leaves the flags as they
// were.
ApiAnswer IntroductionStep(ApiCall& call) {
    using Json = ApiCall::Json;
    const DevTable* steps = call.data.Table("tutorial/introduction");
    const int step = call.post.value("masterId", 0);
    if (!steps || !steps->FindById(step) || step < 1)
        return Refuse(GameApiCode::UNKNOWN_ID, "そのチュートリアルはありません");
    // 0 means no character was chosen with this step, and the nomination then stays as it is.
    const int chara = call.post.value("charaId", 0);
    if (chara != 0 && !call.data.Has("chara", chara))
        return Refuse(GameApiCode::UNKNOWN_ID, "そのキャラクターはいません");
    // A step comes only after the one before it; a refused step changes nothing.
    const int prev = steps->Int(*steps->FindById(step), "prevId");
    // Step n has bit (n - 1) % 32: a prevId of 3 tests bit 2, mask 4. A prevId of 0 or less marks
    // a step with nothing before it.
    if (prev > 0 && (StepFlags(call.User()) & (1u << ((prev - 1) % 32))) == 0)
        return Refuse(GameApiCode::NOT_ENOUGH, "前のチュートリアルが終わっていません");
    Json& user = call.User();
    // Members first: adding one to the User moves the others, so no reference is held across it.
    if (chara != 0) user["nominateCharaId"] = chara;
    // operator[] adds a null member when there is none, which the next line turns into a list.
    Json& tutorial = user["Tutorial"];
    if (!tutorial.is_array()) tutorial = Json::array();
    if (tutorial.empty()) tutorial.push_back({{"id", 1}, {"flagIntroduction", 0}, {"flagPortion", 0}});
    const auto flags = static_cast<std::uint32_t>(tutorial[0].value("flagIntroduction", 0));
    tutorial[0]["flagIntroduction"] = static_cast<std::int64_t>(flags | (1u << ((step - 1) % 32)));
    // A copy, because setting "tutorialAt" below may add a member to the User and leave `tutorial`
    // dangling.
    const Json changed = tutorial;
    // The last step is the one with the highest id, wherever its row stands in the table.
    int last = 0;
    for (const auto& row : steps->Rows())
        last = std::max(last, steps->Int(row, "id"));
    // Sending the last step again keeps the first finish time.
    if (step == last && call.player->tutorialAt.empty()) {
        call.player->tutorialAt = call.now;
        user["tutorialAt"] = call.now;
    }
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Tutorial", changed}});
    answer.payload["Game"] = Json::array();
    answer.payload["Reward"] = Json::array();
    // `flags` still holds the value from before this step, so the last argument is true only the
    // first time. With steps 1 and 2 done flags is 3; step 3 has mask 4, 3 & 4 is 0, giving true,
    // and 7 is stored. A repeat reads 7 and gives false.
    TutorialStep(call, answer, step, chara, (flags & (1u << ((step - 1) % 32))) == 0);
    return answer;
}

// Serves endpoints where a plain answer without payload is enough.
ApiAnswer Empty(ApiCall&) {
    return ApiAnswer{};
}

}  // namespace

// The kind must suit the handler: those reading call.player cannot be registered as NoPlayer.
void RegisterAccount(EndpointRegistry& registry) {
    registry.Add("user/entry", ApiKind::Register, Entry);
    registry.Add("user/authorize", ApiKind::Authorize, Authorize);
    registry.Add("user/login", ApiKind::Login, Login);
    registry.Add("user/nickname", ApiKind::NoPlayer, NickName);
    registry.Add("maintenance/get", ApiKind::NoPlayer, Empty);
    registry.Add("resource/get", ApiKind::NoPlayer, ResourceGet);
    registry.Add("time/get", ApiKind::Session, Empty);
    registry.Add("resource/version", ApiKind::Session, ResourceVersion);
    registry.Add("log/behavior", ApiKind::Session, Log);
    registry.Add("introduction/step", ApiKind::Session, IntroductionStep);
}

}  // namespace Tools::ApiHandlers
