/*
 * Throws formatted errors, and logs caught exceptions under the name of what was running.
 */
#include "engine/core/error.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {

void detail::ThrowError(fmt::string_view format, fmt::format_args args) { throw Error(fmt::vformat(format, args)); }

void ReportException(std::string_view whatRan, const std::exception_ptr& exception) {
    try {
        // An exception_ptr does not reveal what it holds, so it is thrown again and caught by
        // type. It must not be null.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", whatRan, error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", whatRan);
    }
}

void ReportException(const std::type_info& whatRan, const std::exception_ptr& exception) {
    ReportException(TypeName(whatRan), exception);
}

}  // namespace engine
