#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Util {

// Whole ZIP archives to and from memory. Entry names are UTF-8 with "/" as the separator.
// A non-empty password protects every entry (AES-256 when writing; any scheme the archive
// library reads when reading).
class ZipUtil {
public:
    struct Entry {
        std::string name;
        Bytes data;
    };
    // File entries in archive order; folder entries are left out.
    using Entries = std::vector<Entry>;

    static Engine::Result<Entries> Unzip(ByteSpan bytes, std::string_view password = {});
    static Engine::Result<Entries> Unzip(std::istream& stream, std::string_view password = {});
    // The archive file at `path`, opened read only; a missing file is an error.
    static Engine::Result<Entries> Unzip(const std::string& path, std::string_view password = {});
    // The first file entry as UTF-8 text; an archive without file entries is an error.
    static Engine::Result<std::string> FetchCSV(ByteSpan bytes, std::string_view password = {});
    // Whether the bytes hold a readable archive directory (entries are not test-extracted).
    static bool IsZipFile(ByteSpan bytes);

    // A new archive at outPath (an existing file is replaced), best compression. A folder path is
    // added with everything in it under the folder's name; a file path under its file name.
    static Engine::Status Zip(const std::string& outPath, const std::vector<std::string>& filePaths,
                              std::string_view password = {});
    static Engine::Status Zip(const std::string& outPath, const Entries& files,
                              std::string_view password = {});
};

}  // namespace Zelvin::Util
