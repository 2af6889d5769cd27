#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The program's one log. It goes to the standard error stream unless it is redirected.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    /// Something went wrong and the game goes on. Tests and playtests fail on an error they did not expect.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Errors logged since the process started.
    static int ErrorCount();

    /// Sends the log to another sink for as long as it lives.
    class Redirect {
    public:
        explicit Redirect(Sink sink);
        Redirect(const Redirect&) = delete;
        ~Redirect();

    private:
        Sink _previous;
    };

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
