// The save-file load path on any file content: plain JSON records and encrypted ones. The first
// byte picks the form: 0 the file is the input as it is (read plain and as encrypted); 1 the rest
// is encrypted as the client writes it, so its plain text reaches the JSON record reader.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Json/Json.h"
#include "app/storage/Bytes.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/LocalFile.h"
#include "app/storage/LocalSaveCSharp.h"

namespace FuzzSave {

struct Entry {
    int id = 0;
    std::string value;
};
ENGINE_JSON_RECORD(Entry, id, value)

struct Record {
    std::string userId;
    std::int64_t updatedAt = 0;
    bool tutorialDone = false;
    std::vector<Entry> entries;
    std::optional<Entry> last;
};
ENGINE_JSON_RECORD(Record, userId, updatedAt, tutorialDone, entries, last)

constexpr const char* PASSWORD = "fuzz-pass";

const std::string& FilePath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("save-fuzz-" + std::to_string(getpid()) + ".dat"))
            .string();
    return path;
}

}  // namespace FuzzSave

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using Zelvin::Storage::LocalSaveCSharp;
    const std::string& path = FuzzSave::FilePath();
    const Zelvin::ByteSpan rest(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        (void)Zelvin::Storage::LocalFile::Save(path, rest);
        (void)LocalSaveCSharp::Load<FuzzSave::Record>(path);
        (void)LocalSaveCSharp::LoadEncrypt<FuzzSave::Record>(path, FuzzSave::PASSWORD);
    } else {
        const std::string iv = LocalSaveCSharp::IvSeedOf(path);
        const auto cipher =
            Zelvin::Util::CryptoUtil::AESEncrypt(rest, iv, std::string(FuzzSave::PASSWORD) + iv);
        (void)Zelvin::Storage::LocalFile::Save(path, cipher);
        (void)LocalSaveCSharp::LoadEncrypt<FuzzSave::Record>(path, FuzzSave::PASSWORD);
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return 0;
}
