/*
 * Command line entry that builds a content tree and swaps it in for the old one. It reads the
 * options, loads the source, builds into a staging folder next to the target, and only then moves
 * the old tree aside and the new one into place. A failed load or build therefore leaves the
 * existing output as it was.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/ContentSource.h"

namespace {

namespace fs = std::filesystem;

// Marks a folder this command made, so it never replaces anything else.
constexpr const char* TREE_MARKER = ".content-tree";

void Usage() {
    std::puts(
        "usage: content-build --source DIR --output DIR --app-version V --scramble-key K --scramble-length "
        "N\n"
        "Builds the content tree from the source folder; the output folder is replaced as a whole.");
}

// A folder may be replaced when it is absent, carries the marker or is empty.
bool IsOurs(const fs::path& folder) {
    std::error_code ec;
    return !fs::exists(folder, ec) || fs::exists(folder / TREE_MARKER, ec) || fs::is_empty(folder, ec);
}

}  // namespace

// Exits with 0 on success or --help, 2 on bad arguments and 1 when loading, building or moving
// fails.
int main(int argc, char** argv) {
    std::string source;
    std::string output;
    Tools::ContentOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            Usage();
            return 0;
        }
        // Every option but --help takes a value, and this test comes before the name is looked at,
        // so an unknown last argument is also reported as needing a value.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "content-build: %s needs a value\n", arg.c_str());
            return 2;
        }
        std::string value = argv[++i];
        if (arg == "--source") {
            source = value;
        } else if (arg == "--output") {
            output = value;
        } else if (arg == "--app-version") {
            options.appVersion = value;
        } else if (arg == "--scramble-key") {
            options.scrambleKey = std::atoi(value.c_str());
        } else if (arg == "--scramble-length") {
            options.scrambleLength = std::atoi(value.c_str());
        } else {
            std::fprintf(stderr, "content-build: unknown argument %s\n", arg.c_str());
            Usage();
            return 2;
        }
    }
    if (source.empty() || output.empty()) {
        Usage();
        return 2;
    }

    auto builder = Tools::LoadContentSource(source, options);
    if (!builder) {
        std::fprintf(stderr, "content-build: %s\n", builder.GetError().message.c_str());
        return 1;
    }
    fs::path target = fs::absolute(output);
    // For an output of out/tree these are out/tree.tmp and out/tree.old. Sharing the parent folder
    // lets the swap below be done with renames instead of copies.
    fs::path staging = target;
    staging += ".tmp";
    fs::path previous = target;
    previous += ".old";
    // All three folders are checked because each of them is removed or moved below.
    if (!IsOurs(target) || !IsOurs(staging) || !IsOurs(previous)) {
        std::fprintf(stderr, "content-build: %s holds files this command did not write; not replacing it\n",
                     target.c_str());
        return 1;
    }
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    auto report = builder.Value().Build(staging.string());
    if (!report) {
        std::fprintf(stderr, "content-build: %s\n", report.GetError().message.c_str());
        fs::remove_all(staging, ec);
        return 1;
    }
    // Written before the swap, so the tree already carries its marker when it arrives and the next
    // run will accept it.
    std::ofstream(staging / TREE_MARKER) << "written by content-build\n";
    fs::remove_all(previous, ec);
    // A rename can't replace a folder that has content, so the old tree has to step aside first.
    if (fs::exists(target)) fs::rename(target, previous, ec);
    fs::rename(staging, target, ec);
    if (ec) {
        std::fprintf(stderr, "content-build: cannot move the tree into %s: %s\n", target.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // The old tree is deleted only once the new one is in place.
    fs::remove_all(previous, ec);
    std::printf("content-build: %zu bundles in %s\n", report.Value().bundles.size(), target.c_str());
    return 0;
}
