#pragma once

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

namespace engine {

/// What the engine throws. The loop catches it around each system, handler and task.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
[[noreturn]] void ThrowError(fmt::string_view format, fmt::format_args args);
}

/// Ends the running step with an Error.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    detail::ThrowError(format, fmt::make_format_args(args...));
}

/// Logs an exception as an error of the thing that ran.
void ReportException(std::string_view whatRan, const std::exception_ptr& exception);
void ReportException(const std::type_info& whatRan, const std::exception_ptr& exception);

/// Runs one step; an exception ends that step only. `whatRan` is a text or a `typeid`.
/// Returns whether the step ran to its end.
template <class Name, class Step>
bool Guarded(const Name& whatRan, Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        ReportException(whatRan, std::current_exception());
        return false;
    }
}

}  // namespace engine
