#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

/// No file can grow past `room` bytes while this lives, as on a full disk; a write that would is cut short there.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit full{room, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

}  // namespace test
