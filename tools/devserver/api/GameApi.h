#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Result.h"
#include "devserver/DevServer.h"
#include "devserver/api/PlayerState.h"
#include "devserver/api/PlayerStore.h"

namespace Tools {

// Result codes the dev server answers with besides the ones it is asked to inject.
enum class GameApiCode {
    OK = 0,
    BAD_REQUEST = 10400,
    CANNOT_DECRYPT = 10401,
    BAD_MASK_DATA = 10402,
    UNKNOWN_PLAYER = 10404,
    // X-ORBIX-SIGNATURE is not the platform SDK's signature under the app secret.
    ORBIX_SIGNATURE_MISMATCH = 10403,
    // A receipt whose product or amounts are not the product list's.
    RECEIPT_MISMATCH = 10409,
    AUTHORIZATION_FAILED = 40020,
    SESSION_EXPIRED = 102200,
    // Rule violations: the call changes nothing.
    UNKNOWN_ID = 10001,
    NOT_ENOUGH = 10002,
    NOTHING_TO_PLAY = 10003,
    // Done once already (a reward received, a goal achieved).
    ALREADY_DONE = 10004,
    MAINTENANCE = 9003,
};

// One diamond change of a player's currency ledger.
struct DevLedgerRow {
    std::string dateTime;
    std::string reason;
    std::int64_t paid = 0;
    std::int64_t free = 0;
};

// A player's credited purchases and the receipts already credited. The balance is the player's
// `Currency` (one diamond record for the game and the payment sandbox): `paid` and `free` are
// filled from it when the ledger is read.
struct DevLedger {
    std::int64_t paid = 0;
    std::int64_t free = 0;
    std::vector<DevLedgerRow> rows;
    std::vector<std::string> receipts;
};

// Ways to spoil a good answer on purpose (the answer kept for resends stays sound).
enum class GameApiFault {
    BadJson,           // the body is not JSON
    BadBase64,         // X-ENCRYPTED "1" with a `d` that is not Base64
    BadCipher,         // X-ENCRYPTED "1" with a `d` that does not decrypt
    MissingKeyHeader,  // no x-authorization-key / x-session-key
    BadKeyHeader,      // a key header that is not Base64
    MissingTime,       // no `t`
    BadTime,           // a `t` not in "yyyy-MM-dd HH:mm:ss"
};

// What the API side made of a call's X-ORBIX-SIGNATURE.
enum class OrbixSignatureCheck {
    // No app secret is set, or the header is empty or missing.
    NotChecked = 0,
    Valid = 1,
    Invalid = 2,
};

// One call the API side answered.
struct GameApiCall {
    std::string endpoint;
    std::string requestId;
    std::string playerIdHeader;
    std::string resourceVersionHeader;  // empty when the request named none
    bool encrypted = false;
    bool hasSignature = false;
    OrbixSignatureCheck orbixSignature = OrbixSignatureCheck::NotChecked;
    // The body as received, and the post record once decrypted ({} without a body).
    std::string rawBody;
    std::string post;
    int result = 0;
    bool replayed = false;
};

// The game server's side of the API on a DevServer: POST <prefix>/<endpoint> with the envelope,
// plain or AES bodies (key from the player id, IV from the device id), X-MASK-DATA opened with the
// server's RSA private key, the keys masked into the answer headers, X-AUTHORIZATION and
// X-SIGNATURE checked, answers {"r","t","ed","d"} encrypted when the request was, and a resend
// under the same X-REQUEST-ID answered with the same good answer. Players live in memory.
//
// The payment sandbox confirms purchases on two plain JSON routes beside the API, each body signed
// in X-ORBIX-SIGNATURE (Base64 HMAC-SHA256 of the body under the app secret):
//   POST <prefix>/platform/receipt {"receiptId","playerId","storeProductId","price","paid","free",
//        "dateTime","reason"} -> {"result":0,"credited":bool,"paid","free"}: credits the player's
//        Currency once per receipt id (a repeated receipt credits nothing and answers credited
//        false); the product and amounts must match the product list.
//   POST <prefix>/platform/ledger {"playerId"} -> {"result":0,"paid","free","history":[rows,
//        oldest first]}.
// A refused body answers {"result": code} with a GameApiCode.
class GameApi {
public:
    struct Options {
        std::string pathPrefix = "/api";
        std::string privateKeyFile;
        // Answered by "resource/get".
        std::string resourceVersion = "1";
    };

    GameApi(DevServer& server, Options options);
    ~GameApi();
    GameApi(const GameApi&) = delete;
    GameApi& operator=(const GameApi&) = delete;

    // Loads the private key and registers the endpoints on the server.
    Engine::Status Install();

    // The endpoints answered.
    static const std::vector<std::string>& Endpoints();

    // The next `count` calls of endpoints matching `endpointPattern` (a glob) answer `code` with
    // `ed`; `markEncrypted` also sends X-ENCRYPTED "1" with an empty `d`.
    void InjectResult(std::string endpointPattern, int code, std::string ed, int count = 1,
                      bool markEncrypted = false);
    void InjectFault(std::string endpointPattern, GameApiFault fault, int count = 1);
    // The settings file's platform SDK app secret: a non-empty X-ORBIX-SIGNATURE must then be the
    // Base64 HMAC-SHA256 of "request id-device id-Base64 body" under it, else the call fails with
    // ORBIX_SIGNATURE_MISMATCH. Empty (the default): not checked.
    void SetOrbixAppSecret(std::string secret);
    // The sandbox's product list ({"products": [...]}, as in content/platform/products.json),
    // against which receipts are checked.
    Engine::Status LoadPlatformProducts(const std::string& productsJsonPath);
    [[nodiscard]] std::optional<DevLedger> Ledger(const std::string& playerId) const;
    void ClearInjections();
    // The `t` of every answer (local time now when none); AP and BP regain on this clock.
    void SetServerTime(std::optional<std::string> text);
    // Seeds the generator of drops and draws (1 at start), so a test sees the same answers.
    void SetSeed(std::uint64_t seed);
    // A player's AP and BP at the server time; none before the player has a state.
    struct Stamina {
        int action = 0;
        int battle = 0;
    };
    [[nodiscard]] std::optional<Stamina> StaminaOf(const std::string& playerId) const;
    // Members merged into the payload of an endpoint's good answers (a JSON object text).
    Engine::Status SetExtraPayload(const std::string& endpoint, const std::string& jsonObject);

    // The payload an endpoint's good answers carry instead of what its handler would answer (the
    // handler does not run, nothing changes); none: the handler answers again.
    void SetExactPayload(const std::string& endpoint, std::optional<std::string> jsonObject);
    // Each endpoint answered with the kind it checks ("NoPlayer", "Register", "Authorize", "Login",
    // "Session"), in registration order.
    static std::vector<std::pair<std::string, std::string>> EndpointKinds();

    // Changes what the home endpoints keep for a player (created empty on first use); kept in the
    // state file like a change by a call.
    void EditHome(const std::string& playerId, const std::function<void(DevHomeState&)>& edit);
    [[nodiscard]] DevHomeState Home(const std::string& playerId) const;
    // The same for the whole game state (the User rows a test sets up: challenge progress...).
    void EditGameState(const std::string& playerId, const std::function<void(DevGameState&)>& edit);
    // The Login.Bonus lists ({"Daily", "Beginner", "Limited", "Birthday"}: [{id, masterId, day}],
    // any of them, `day` 0 allowed) a player's logins answer from now on instead of the day's
    // grants; none: the grants again. An error for text that is not a JSON object.
    Engine::Status SetLoginBonus(const std::string& playerId, std::optional<std::string> jsonObject);

    // The outcomes (true: won) a player's next rehearsals take, in order, instead of what the team
    // deals; a refused start takes none. Empty: the damage decides again.
    void ForceRehearsalOutcomes(const std::string& playerId, std::vector<bool> outcomes);
    // The same for the next rehearsals of any player (after the player's own).
    void ForceRehearsalOutcomes(std::vector<bool> outcomes);
    // "win,lose,...": the outcomes; none when a word is neither.
    static std::optional<std::vector<bool>> ParseRehearsalOutcomes(std::string_view list);

    [[nodiscard]] std::size_t PlayerCount() const;
    // Reads the dev content's master tables the game handlers check ids against; until then every
    // id is unknown. A table that does not read is an error naming the file and row.
    Engine::Status LoadGameData(const std::string& masterRoot);
    // Reads the dev content's <root>/api files (after LoadGameData: the ids they name are checked
    // against the master tables). Until then a new player is an empty User.
    Engine::Status LoadApiContent(const std::string& apiRoot);
    // Keeps the players in `path` (JSON): read now when it exists, replaced after each change. An
    // unreadable file is an error and is left as it is.
    Engine::Status UseStateFile(const std::string& path);
    // Players registered from now on start in the content's state `state` ("new" by default).
    Engine::Status SetNewPlayerState(const std::string& state);
    // Every call answers 9003 with `ed` until cleared with none.
    void SetMaintenance(std::optional<std::string> ed);
    // The next good answer of an endpoint matching `endpointPattern` (a glob) carries the notice
    // `type`. "ORBIX_RESTORE" answers the player's whole User instead of running the call and is
    // not kept for replay, so the client's resend runs it.
    void SetNotice(std::string endpointPattern, std::string type);
    // The next good answer of an endpoint matching `endpointPattern` carries these gifts (a JSON
    // list of {"count","point"}).
    Engine::Status SetGifts(std::string endpointPattern, const std::string& jsonArray);
    // A player's game state; none before the player's first game call.
    [[nodiscard]] std::optional<DevGameState> FindGameState(const std::string& playerId) const;
    [[nodiscard]] std::optional<DevPlayer> FindPlayer(const std::string& playerId) const;
    [[nodiscard]] std::optional<DevPlayer> FindPlayerByDevice(const std::string& deviceId) const;
    [[nodiscard]] std::vector<GameApiCall> Calls() const;
    // The tutorial of a stored player: finished at `at`, or running for "". False without such a player.
    bool SetTutorialAt(const std::string& playerId, std::string at);
    void ClearCalls();

    struct State;

private:
    DevServer& _server;
    std::shared_ptr<State> _state;
};

}  // namespace Tools
