/*
 * Keeps the text of each message logged as an error; other levels are not kept.
 */
#include "support/expected_errors.h"

namespace test {

ExpectedErrors::ExpectedErrors()
    : _redirect([this](engine::LogLevel level, std::string_view message) {
          if (level == engine::LogLevel::Error) _messages.emplace_back(message);
      }) {}

}  // namespace test
