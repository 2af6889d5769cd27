#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

int errorCount = 0;

void Print(LogLevel level, std::string_view message) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = Print;
    return sink;
}

}  // namespace

int Log::ErrorCount() { return errorCount; }

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (level == LogLevel::Error) ++errorCount;
    CurrentSink()(level, fmt::vformat(format, args));
}

Log::Redirect::Redirect(Sink sink) : _previous(std::exchange(CurrentSink(), std::move(sink))) {}

Log::Redirect::~Redirect() { CurrentSink() = std::move(_previous); }

}  // namespace engine
