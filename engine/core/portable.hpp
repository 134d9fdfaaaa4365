#pragma once
// What the standard library of one of our toolchains lacks, bridged in one place. The page's
// compiler (Emscripten's clang 14 with libc++ 13) has the coroutine traits only under
// std::experimental, no std::atomic<std::shared_ptr>, and no floating-point from_chars / to_chars;
// everywhere else the standard ones are used as they are.
//
// Floating-point text must read and write byte for byte as the desktop's standard library does
// (traces and replays of both builds are compared), so the stand-ins below are exact: shortest
// round-trip digits with the standard's choice of fixed or scientific, and from_chars's grammar.

#include <atomic>
#include <charconv>
#include <memory>
#include <system_error>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define REEF_STD_FLOAT_CHARS 0
#define REEF_STD_ATOMIC_SHARED_PTR 0
#else
#define REEF_STD_FLOAT_CHARS 1
#define REEF_STD_ATOMIC_SHARED_PTR 1
#endif

namespace engine {

// The page runs on one thread (a plain static host serves it, with no cross-origin isolation):
// work the desktop hands to a thread is done in place there.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// The standard's from_chars and to_chars, rebuilt on the C library's exactly rounded strtod,
// strtof and printf. Compiled everywhere, so the desktop's tests hold them to the standard ones.
namespace emulated {
std::from_chars_result fromChars(const char* first, const char* last, double& value);
std::from_chars_result fromChars(const char* first, const char* last, float& value);
// The shortest text that reads back as `value` (fixed or scientific, whichever is shorter).
std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value);
// `precision` digits after the point (fixed) or after the first digit (scientific).
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision);
}  // namespace emulated

template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
#if !REEF_STD_FLOAT_CHARS
    if constexpr (std::is_floating_point_v<T>) {
        return emulated::fromChars(first, last, value);
    } else
#endif
    {
        return std::from_chars(first, last, value);
    }
}

template <class T>
std::to_chars_result toChars(char* first, char* last, T value) {
#if !REEF_STD_FLOAT_CHARS
    if constexpr (std::is_floating_point_v<T>) {
        return emulated::toChars(first, last, value);
    } else
#endif
    {
        return std::to_chars(first, last, value);
    }
}

inline std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
#if REEF_STD_FLOAT_CHARS
    return std::to_chars(first, last, value, format, precision);
#else
    return emulated::toChars(first, last, value, format, precision);
#endif
}

#if REEF_STD_ATOMIC_SHARED_PTR
template <class T>
using AtomicSharedPtr = std::atomic<std::shared_ptr<T>>;
#else
// The part of std::atomic<std::shared_ptr<T>> we use, on the free atomic shared_ptr functions.
template <class T>
class AtomicSharedPtr {
public:
    std::shared_ptr<T> load(std::memory_order order = std::memory_order_seq_cst) const {
        return std::atomic_load_explicit(&value_, order);
    }
    void store(std::shared_ptr<T> next, std::memory_order order = std::memory_order_seq_cst) {
        std::atomic_store_explicit(&value_, std::move(next), order);
    }
    bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired,
                               std::memory_order order = std::memory_order_seq_cst) {
        return std::atomic_compare_exchange_weak_explicit(&value_, &expected, std::move(desired), order,
                                                          order == std::memory_order_acq_rel ? std::memory_order_acquire : order);
    }

private:
    std::shared_ptr<T> value_;
};
#endif

}  // namespace engine
