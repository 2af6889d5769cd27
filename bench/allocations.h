#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

/// Reports the heap allocations made during its life as the counter "allocations", per iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& _state;
    std::size_t _atStart;
};

}  // namespace bench
