#pragma once

#include <string>
#include <vector>

namespace Bench {

// Milliseconds from starting `args` (its program looked up on PATH) to its exit; negative when it
// could not start or did not exit with 0. With `quietErrors` its standard error goes nowhere.
double TimeProcess(std::vector<std::string> args, bool quietErrors = false);

// The curl anchor's command line: each of `urls` fetched into the output beside it, silently,
// failing on an HTTP error, folders made as needed, `parallel` at once when there are several.
std::vector<std::string> CurlCommand(const std::vector<std::string>& urls,
                                     const std::vector<std::string>& outputs, int parallel);

}  // namespace Bench
