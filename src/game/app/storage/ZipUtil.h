#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Util {

// What one extraction may take, so an archive bomb fails with ZipTooLarge instead of
// exhausting memory. Sizes are of the extracted content.
struct ZipLimits {
    std::uint64_t maxEntryBytes = 64ull << 20;
    std::uint64_t maxTotalBytes = 256ull << 20;
    std::size_t maxEntries = 10000;
};

// Whole ZIP archives to and from memory, as a map from entry name to content. Names read back
// are UTF-8 with "/" as the separator. A non-empty password protects every entry with the
// traditional PKWARE scheme when writing; reading takes that scheme and AES alike.
class ZipUtil {
public:
    using Files = std::map<std::string, Bytes>;

    using Limits = ZipLimits;

    // File entries only; folder entries are left out. Two file entries with the same name fail.
    static Engine::Result<Files> Unzip(ByteSpan bytes, std::string_view password = {},
                                       const Limits& limits = {});
    static Engine::Result<Files> Unzip(std::istream& stream, std::string_view password = {},
                                       const Limits& limits = {});
    // The archive file at `path`, opened read only; a missing file is an error.
    static Engine::Result<Files> Unzip(const std::string& path, std::string_view password = {},
                                       const Limits& limits = {});
    // The first file entry in archive order as UTF-8 text; an archive without file entries fails.
    static Engine::Result<std::string> FetchCSV(ByteSpan bytes, std::string_view password = {});
    // Whether the bytes hold a readable archive directory (entries are not test-extracted).
    static bool IsZipFile(ByteSpan bytes);

    // A new archive at outPath (an existing file is replaced), always at the best compression;
    // `level` is accepted for callers and not used. Entry names are stored in `encode` (UTF-8
    // when empty; another encoding is stored as its bytes without the UTF-8 mark). A folder path
    // is added with everything in it under the folder's name; a file path under its file name.
    static Engine::Status Zip(const std::string& outPath, const std::vector<std::string>& filePaths,
                              std::string_view password = {}, std::string_view encode = {}, int level = 9);
    static Engine::Status Zip(const std::string& outPath, const Files& files, std::string_view password = {},
                              std::string_view encode = {}, int level = 9);
};

}  // namespace Zelvin::Util
