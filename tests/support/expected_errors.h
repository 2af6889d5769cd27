#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace test {

/// Any error that a test logs fails it, except while one of these lives and collects the errors instead.
class ExpectedErrors {
public:
    ExpectedErrors();

    const std::vector<std::string>& Messages() const { return _messages; }

private:
    std::vector<std::string> _messages;
    engine::Log::Redirect _redirect;
};

/// The message of what `action` throws; empty when it does not throw.
template <class Action>
std::string ThrownBy(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace test
