// Options.cpp - zrhost's command line.
#include "Options.h"

// Reads the arguments in one pass, where a repeated single-value option keeps its last value and
// --plugin adds to a list.
const char* const kUsage =
    "usage: zrhost [--gui [--screenshot PNG]] [--module-path FOLDERS] [--plugin FILE]... "
    "[--trust-script] [script | -]";

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    bool scriptGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        // An option that comes last without its value matches no branch, not even the script's, as
        // it begins with "--", and so ends in the usage error. With a value, the next argument is
        // taken whatever it looks like.
        if (argument == "--module-path" && hasValue)
            options.modulePath = arguments[++i];
        else if (argument == "--gui")
            options.gui = true;
        else if (argument == "--screenshot" && hasValue)
            options.screenshot = arguments[++i];
        else if (argument == "--plugin" && hasValue)
            options.plugins.push_back(arguments[++i]);
        else if (argument == "--trust-script")
            options.trustScript = true;
        else if (!scriptGiven && (argument == "-" || argument.rfind("--", 0) != 0)) {
            options.script = argument;
            scriptGiven = true;
        } else {
            error = kUsage;
            return std::nullopt;
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (!options.screenshot.empty() && !options.gui) {
        error = "zrhost: --screenshot needs --gui";
        return std::nullopt;
    }
    return options;
}
