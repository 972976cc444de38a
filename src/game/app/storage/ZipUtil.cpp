/*
 * Reads ZIP archives into memory and writes them from memory through libzip. The readers open a
 * buffer or a path and pass the handle to FetchFiles, which applies the password and the limits
 * and extracts the file entries in archive order; Unzip turns that list into a map, while FetchCSV
 * takes its first element. For writing, the path overload of Zip gathers contents into a map for
 * the other overload, which queues the entries and lets zip_close produce the file. Archive owns
 * the handle in between, and libzip failures become engine errors through ZipError.
 */
#include "app/storage/ZipUtil.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "app/storage/LocalFile.h"
#include "app/storage/StorageError.h"
#include "app/storage/StringUtil.h"

namespace Zelvin::Util {
namespace {

// Releases the handle without saving, so an early return while writing drops the queued entries. A
// successful write has to go through zip_close and then give up the pointer.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

struct EntryClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Only ZIP_ER_NOENT becomes FileNotFound; other libzip codes become ZipError. libzip's text is
// copied into the message, so the caller can finish the error object afterwards, which stays the
// caller's job.
Engine::Error ZipError(std::string_view what, zip_error_t* error) {
    std::string message(what);
    message += ": ";
    message += zip_error_strerror(error);
    const auto code = zip_error_code_zip(error) == ZIP_ER_NOENT ? Storage::StorageError::FileNotFound
                                                                : Storage::StorageError::ZipError;
    return Engine::Error::From(code, std::move(message));
}

// For failures libzip records in the handle. It has to run before the handle is discarded, since
// the error lives inside it.
Engine::Error ZipError(std::string_view what, zip_t* archive) {
    return ZipError(what, zip_get_error(archive));
}

// For zip_open, which reports failure as a plain number because there is no handle to ask. The
// temporary error object is finished only after the message has been built from it.
Engine::Error ZipError(std::string_view what, int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    auto result = ZipError(what, &error);
    zip_error_fini(&error);
    return result;
}

// The source refers to the caller's bytes without copying them (the 0 leaves ownership with the
// caller), so they must stay alive and unchanged while the returned archive is in use.
Engine::Result<Archive> OpenBuffer(ByteSpan bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        auto result = ZipError("reading the archive", &error);
        zip_error_fini(&error);
        return result;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        // A failed open leaves the source with us. After a successful open the archive owns it,
        // and freeing it here would free it twice.
        zip_source_free(source);
        auto result = ZipError("reading the archive", &error);
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);
    return Archive(archive);
}

Engine::Error TooLarge(std::string what) {
    return Engine::Error::From(Storage::StorageError::ZipTooLarge, std::move(what));
}

// Every file entry of an open archive, in archive order, within the limits.
Engine::Result<std::vector<std::pair<std::string, Bytes>>> FetchFiles(zip_t* archive,
                                                                      std::string_view password,
                                                                      const ZipUtil::Limits& limits) {
    if (!password.empty()) {
        // libzip wants a terminated string, which a string_view does not promise.
        const std::string copy(password);
        if (zip_set_default_password(archive, copy.c_str()) != 0)
            return ZipError("setting the password", archive);
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return ZipError("reading the archive", archive);
    // Folder entries count here too, because they are skipped only later. Exactly maxEntries is
    // still accepted.
    if (static_cast<std::uint64_t>(count) > limits.maxEntries)
        return TooLarge("the archive holds " + std::to_string(count) + " entries, more than " +
                        std::to_string(limits.maxEntries));
    std::vector<std::pair<std::string, Bytes>> entries;
    // The result is a list and would not notice a repeated name, while the map built from it would
    // silently drop one of the two contents.
    std::set<std::string> names;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            return ZipError("reading an entry", archive);
        std::string name = (stat.valid & ZIP_STAT_NAME) ? stat.name : "";
        if (!name.empty() && name.back() == '/') continue;
        if (!names.insert(name).second) {
            return Engine::Error::From(Storage::StorageError::ZipError,
                                       "the archive holds two entries named " + name);
        }
        // The declared size is checked first and the extracted bytes as they come, so a
        // directory that understates a size does not get past the limits either.
        const auto tooLarge = [&](std::uint64_t size) -> std::optional<Engine::Error> {
            if (size > limits.maxEntryBytes)
                return TooLarge("entry " + name + " is larger than " + std::to_string(limits.maxEntryBytes) +
                                " bytes");
            // The total covers finished entries and size the current one. With the default limits,
            // 250 MiB finished plus an entry of 10 MiB fails here (260 is over 256), although 10
            // MiB is within the entry limit.
            if (total + size > limits.maxTotalBytes)
                return TooLarge("the archive is larger than " + std::to_string(limits.maxTotalBytes) +
                                " bytes");
            return std::nullopt;
        };
        if (stat.valid & ZIP_STAT_SIZE) {
            if (auto error = tooLarge(stat.size)) return *error;
        }
        std::unique_ptr<zip_file_t, EntryClose> file(
            zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0));
        if (!file) return ZipError("opening entry " + name, archive);
        Bytes data;
        // Runs only after the declared size has passed the limits, so a huge claimed size is
        // refused before it can cause a huge allocation.
        if (stat.valid & ZIP_STAT_SIZE) data.reserve(static_cast<size_t>(stat.size));
        std::uint8_t buffer[64 * 1024];
        while (true) {
            const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
            if (n < 0) return ZipError("extracting entry " + name, zip_file_get_error(file.get()));
            if (n == 0) break;
            // Takes the entry's running size, not the block's, and checks it before the block is
            // appended, so the data kept stays within the limits.
            if (auto error = tooLarge(data.size() + static_cast<std::uint64_t>(n))) return *error;
            data.insert(data.end(), buffer, buffer + n);
        }
        total += data.size();
        entries.emplace_back(std::move(name), std::move(data));
    }
    return entries;
}

// Passes an extraction error through unchanged. Otherwise contents are moved into the map, which
// sorts by name and so loses the archive order; emplace meets no repeated key because FetchFiles
// has refused duplicates.
Engine::Result<ZipUtil::Files> ToFiles(Engine::Result<std::vector<std::pair<std::string, Bytes>>> entries) {
    if (!entries) return entries.GetError();
    ZipUtil::Files files;
    for (auto& [name, data] : entries.Value())
        files.emplace(std::move(name), std::move(data));
    return files;
}

}  // namespace

Engine::Result<ZipUtil::Files> ZipUtil::Unzip(ByteSpan bytes, std::string_view password,
                                              const Limits& limits) {
    auto archive = OpenBuffer(bytes);
    if (!archive) return archive.GetError();
    return ToFiles(FetchFiles(archive.Value().get(), password, limits));
}

Engine::Result<ZipUtil::Files> ZipUtil::Unzip(std::istream& stream, std::string_view password,
                                              const Limits& limits) {
    Bytes bytes;
    char buffer[64 * 1024];
    // A short last block makes read fail but still counts. For 70000 bytes the first read gives
    // 65536, the second fails with gcount 4464 and is kept, and the third gives 0 and ends the
    // loop.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0)
        bytes.insert(bytes.end(), buffer, buffer + stream.gcount());
    // Reaching the end sets eof and fail but not bad, so a normal end is not reported as an error.
    if (stream.bad())
        return Engine::Error::From(Storage::StorageError::IOError, "reading the archive stream failed");
    return Unzip(ByteSpan(bytes), password, limits);
}

Engine::Result<ZipUtil::Files> ZipUtil::Unzip(const std::string& path, std::string_view password,
                                              const Limits& limits) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!archive) return ZipError("opening " + path, code);
    return ToFiles(FetchFiles(archive.get(), password, limits));
}

Engine::Result<std::string> ZipUtil::FetchCSV(ByteSpan bytes, std::string_view password) {
    auto archive = OpenBuffer(bytes);
    if (!archive) return archive.GetError();
    // Uses the list because the map from Unzip would give the first name in sort order, not the
    // first entry. The whole archive is extracted under the default limits, so a later entry that
    // cannot be read fails the call too.
    auto entries = FetchFiles(archive.Value().get(), password, Limits{});
    if (!entries) return entries.GetError();
    if (entries.Value().empty())
        return Engine::Error::From(Storage::StorageError::ZipError, "the archive holds no file");
    return StringUtil::BytesToString(entries.Value().front().second);
}

bool ZipUtil::IsZipFile(ByteSpan bytes) {
    return !bytes.empty() && OpenBuffer(bytes).Ok();
}

Engine::Status ZipUtil::Zip(const std::string& outPath, const std::vector<std::string>& filePaths,
                            std::string_view password, std::string_view encode, int level) {
    namespace fs = std::filesystem;
    Files files;
    for (const auto& path : filePaths) {
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            const fs::path root(path);
            // A path ending in a slash has an empty filename: "data/" takes "data" from its parent
            // path, the same folder name that "data" gives.
            const std::string folder =
                root.filename().empty() ? root.parent_path().filename().string() : root.filename().string();
            std::vector<fs::path> inside;
            for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
                 it.increment(ec)) {
                if (it->is_regular_file(ec)) inside.push_back(it->path());
            }
            if (ec)
                return Engine::Error::From(Storage::StorageError::IOError,
                                           "listing " + path + ": " + ec.message());
            // Directory iteration has no set order. Sorting makes the loading order repeatable,
            // and with it which failing file is reported.
            std::sort(inside.begin(), inside.end());
            for (const auto& file : inside) {
                auto data = Storage::LocalFile::LoadByte(file.string());
                if (!data) return data.GetError();
                files.insert_or_assign(folder + "/" + fs::relative(file, root).generic_string(),
                                       std::move(data).Value());
            }
        } else {
            auto data = Storage::LocalFile::LoadByte(path);
            if (!data) return data.GetError();
            // Only the file name becomes the key, so "a/x.csv" and "b/x.csv" share "x.csv" and the
            // later path replaces the earlier content.
            files.insert_or_assign(fs::path(path).filename().string(), std::move(data).Value());
        }
    }
    return Zip(outPath, files, password, encode, level);
}

Engine::Status ZipUtil::Zip(const std::string& outPath, const Files& files, std::string_view password,
                            std::string_view encode, int /*level*/) {
    // Names are converted before anything is written, so a name the encoding cannot hold leaves
    // no half archive behind.
    const bool utf8 = StringUtil::IsUtf8(encode);
    // Runs parallel to the map: both loops walk `files` in the same order, so nameIndex pairs a
    // stored name with its content.
    std::vector<std::string> storedNames;
    for (const auto& [name, data] : files) {
        auto stored = StringUtil::StringToBytes(name, encode);
        if (!stored) return stored.GetError();
        storedNames.emplace_back(stored.Value().begin(), stored.Value().end());
    }
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive instead of adding to an existing one. The queued
    // changes reach outPath only in zip_close.
    Archive archive(zip_open(outPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) return ZipError("creating " + outPath, code);
    const std::string secret(password);
    std::size_t nameIndex = 0;
    for (const auto& [name, data] : files) {
        const std::string& storedName = storedNames[nameIndex++];
        // The content is not copied; libzip reads it during zip_close, so `files` must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
        if (!source) return ZipError("adding " + name, archive.get());
        // CP437 here means "store these bytes as they are, without the UTF-8 mark".
        const zip_int64_t index = zip_file_add(archive.get(), storedName.c_str(), source,
                                               utf8 ? ZIP_FL_ENC_UTF_8 : ZIP_FL_ENC_CP437);
        // The archive takes over the source only when the add succeeds; after a failure it is
        // still ours to free.
        if (index < 0) {
            zip_source_free(source);
            return ZipError("adding " + name, archive.get());
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive.get(), entry, ZIP_CM_DEFLATE, 9) != 0)
            return ZipError("compressing " + name, archive.get());
        if (!secret.empty() &&
            zip_file_set_encryption(archive.get(), entry, ZIP_EM_TRAD_PKWARE, secret.c_str()) != 0)
            return ZipError("protecting " + name, archive.get());
    }
    // Compression, encryption and output happen here, so a full disk shows up only now. On failure
    // the handle stays valid, which lets ZipError read its error and Archive discard it.
    if (zip_close(archive.get()) != 0) return ZipError("writing " + outPath, archive.get());
    // Closed and freed by zip_close.
    (void)archive.release();
    return Engine::Success();
}

}  // namespace Zelvin::Util
