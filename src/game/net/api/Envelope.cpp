/*
 * Reads and writes the JSON of the answer roots, and stores cipher bytes in the encrypted request
 * root as Base64. The ResponseRootBase overloads handle the shared members, and the encrypted
 * answer calls them before its own d. Reading works either from a parsed tree or from a cursor
 * over the text, and a change to the shared members has to be made in both.
 */
#include "app/storage/Base64.h"
#include "net/api/APIEncryptPostRoot.h"
#include "net/api/APIEncryptResponseRoot.h"
#include "net/api/ResponseRootBase.h"

namespace Zelvin::Networking::API {

APIEncryptPostRoot::APIEncryptPostRoot(ByteSpan cipher) : d(Util::Base64::Encode(cipher)) {}

void EngineJsonWriteFields(::Engine::Json& json, const ResponseRootBase& record) {
    ::Engine::JsonDetail::WriteField(json, "r", record.r);
    ::Engine::JsonDetail::WriteField(json, "t", record.t);
    ::Engine::JsonDetail::WriteField(json, "ed", record.ed);
}

void EngineJsonReadFields(const ::Engine::Json& json, ResponseRootBase& record) {
    ::Engine::JsonDetail::ReadField(json, "r", record.r);
    // Taken only when it is a string; a missing, null or numeric t leaves the record's value as it
    // was.
    if (auto t = json.find("t"); t != json.end() && t->is_string()) record.t = t->get<std::string>();
    ::Engine::JsonDetail::ReadField(json, "ed", record.ed);
}

// Handles one key at a time. For a key that is not of the base, known becomes false, nothing is
// consumed and true is returned, so the value is still there for the caller to read or skip.
bool EngineJsonPullKey(::Engine::JsonCursor& in, std::string_view key, ResponseRootBase& record,
                       bool& known) {
    known = key == "r" || key == "t" || key == "ed";
    if (key == "r") return ::Engine::JsonDetail::PullField(in, record.r);
    if (key == "ed") return ::Engine::JsonDetail::PullField(in, record.ed);
    if (key == "t") {
        // As in the tree reader, a value that is not a string leaves the record alone; skipping it
        // moves the cursor on to what follows.
        if (in.Peek() != '"') return in.Skip();
        record.t.clear();
        return in.String(record.t);
    }
    return true;
}

void EngineJsonWriteFields(::Engine::Json& json, const APIEncryptResponseRoot& record) {
    EngineJsonWriteFields(json, static_cast<const ResponseRootBase&>(record));
    ::Engine::JsonDetail::WriteField(json, "d", record.d);
}

void EngineJsonReadFields(const ::Engine::Json& json, APIEncryptResponseRoot& record) {
    EngineJsonReadFields(json, static_cast<ResponseRootBase&>(record));
    ::Engine::JsonDetail::ReadField(json, "d", record.d);
}

void to_json(::Engine::Json& json, const ResponseRootBase& record) {
    ::Engine::JsonDetail::WriteValue(json, record);
}
void from_json(const ::Engine::Json& json, ResponseRootBase& record) {
    ::Engine::JsonDetail::ReadForNlohmann(json, record);
}
void to_json(::Engine::Json& json, const APIEncryptResponseRoot& record) {
    ::Engine::JsonDetail::WriteValue(json, record);
}
void from_json(const ::Engine::Json& json, APIEncryptResponseRoot& record) {
    ::Engine::JsonDetail::ReadForNlohmann(json, record);
}

}  // namespace Zelvin::Networking::API
