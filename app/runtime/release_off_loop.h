#pragma once

#include <QThreadPool>

#include <memory>
#include <tuple>
#include <type_traits>

// Frees large values on a pool thread. Freeing the tens of thousands of small strings and maps
// of a few thousand documents takes milliseconds that the event loop should not lose. Pass
// values moved in: a copy would leave the last reference, and the freeing, where it was.
template<typename... T>
void releaseOffLoop(T &&...values)
{
    static_assert((!std::is_lvalue_reference_v<T> && ...), "move the values in");
    auto bundle = std::make_shared<std::tuple<std::decay_t<T>...>>(std::move(values)...);
    QThreadPool::globalInstance()->start([bundle = std::move(bundle)]() mutable { bundle.reset(); });
}
