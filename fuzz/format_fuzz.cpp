// The .NET-style composite formatter with outside formats and arguments (texts from the server
// and master tables are formats; user names and numbers are arguments).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Text/Format.h"
#include "Time/DateTime.h"

// Turns each input into a format string of up to 256 characters and zero to four typed arguments,
// formats them all together, then runs every argument alone through ToString with the same format.
// FormatException is the one accepted refusal; any other exception that escapes ends the run as a
// failure. The resulting text is discarded, so wrong output goes unnoticed here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string format = input.ConsumeRandomLengthString(256);
    std::vector<std::string> texts;
    // At most four texts are pushed, one per argument, so with this room the vector never
    // reallocates and a view of an earlier text stays valid. A higher bound on count needs a
    // larger reserve.
    texts.reserve(4);
    std::vector<Engine::FormatArg> args;
    const int count = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < count; ++i) {
        switch (input.ConsumeIntegralInRange(0, 8)) {
            case 0:
                args.emplace_back(input.ConsumeIntegral<std::int64_t>());
                break;
            case 1:
                args.emplace_back(input.ConsumeIntegral<std::uint64_t>());
                break;
            case 2:
                args.emplace_back(input.ConsumeIntegral<std::int32_t>());
                break;
            case 3:
                args.emplace_back(input.ConsumeFloatingPoint<double>());
                break;
            case 4:
                args.emplace_back(input.ConsumeFloatingPoint<float>());
                break;
            case 5:
                args.emplace_back(input.ConsumeBool());
                break;
            case 6:
                texts.push_back(input.ConsumeRandomLengthString(32));
                args.emplace_back(std::string_view(texts.back()));
                break;
            case 7:
                args.emplace_back(Engine::DateTime(
                    input.ConsumeIntegralInRange<std::int64_t>(0, Engine::DateTime::MaxValue.Ticks())));
                break;
            default:
                args.emplace_back(Engine::TimeSpan(input.ConsumeIntegral<std::int64_t>()));
                break;
        }
    }
    try {
        (void)Engine::FormatList(format, args);
    } catch (const Engine::FormatException&) {
    }
    // Each argument alone with the format as its format string, as ToString(format) does.
    for (const auto& arg : args) {
        // The try sits inside the loop, so a format refused for one argument type is still tried
        // on the others.
        try {
            (void)Engine::ToString(arg, format);
        } catch (const Engine::FormatException&) {
        }
    }
    return 0;
}
