#pragma once

#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A callable passed down the stack without a copy. For parameters only: never store one.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
    requires std::is_invocable_r_v<Result, const F&, Args...> FunctionRef(const F& callable)
        : _callable(&callable), _call([](const void* f, Args... args) -> Result {
              return (*static_cast<const F*>(f))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
    const void* _callable;
    Result (*_call)(const void*, Args...);
};

}  // namespace engine
