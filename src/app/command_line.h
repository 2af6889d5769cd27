#pragma once

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/function_ref.h"
#include "engine/device/window.h"

namespace app {

/// The screens are laid out for 540x960 and shrink with the window, in proportion, to fit it whole. At two thirds of
/// that their smallest labels still read; in a narrower or lower window they do not.
inline constexpr glm::ivec2 kSmallestScreen{360, 640};

/// `what` is what the size is of, such as "picture". A size narrower or lower than `smallest` is refused.
inline void AddSizeOption(CLI::App& command, glm::ivec2& size, std::string_view what = "picture",
                          glm::ivec2 smallest = kSmallestScreen) {
    const auto read = [&size, smallest](const std::string& text) { size = engine::ParseWindowSize(text, smallest); };
    command
        .add_option_function<std::string>(
            "--size", read, fmt::format("The size of the {} (540x960; at least {}x{})", what, smallest.x, smallest.y))
        ->type_name("WxH");
}

inline void AddContentOption(CLI::App& command, std::filesystem::path& folder) {
    command.add_option("--content", folder, "The content folder")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
}

/// Refuses what is not a whole number that fits, rather than taking it wrapped round or cut short.
inline void AddSeedOption(CLI::App& command, std::uint64_t& seed, const char* help) {
    const auto read = [&seed](const std::string& text) {
        const char* end = text.data() + text.size();
        const auto [stop, fault] = std::from_chars(text.data(), end, seed);
        if (text.empty() || stop != end || fault != std::errc()) {
            const std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
            throw CLI::ValidationError("--seed", fmt::format("'{}' is not a whole number from 0 to {}", shown,
                                                             std::numeric_limits<std::uint64_t>::max()));
        }
    };
    command.add_option_function<std::string>("--seed", read, help)->type_name("N");
}

/// What goes wrong in a program is one message, after its name, and a failing exit status.
inline int ReportFailure(const char* program, const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return EXIT_FAILURE;
}

/// Reads the arguments and runs the program.
inline int RunCommand(CLI::App& command, int argc, char** argv, engine::FunctionRef<int()> run) {
    try {
        command.parse(argc, argv);
        return run();
    } catch (const CLI::Success& helpOrVersion) {
        return command.exit(helpOrVersion);
    } catch (const std::exception& error) {
        return ReportFailure(command.get_name().c_str(), error);
    }
}

}  // namespace app
