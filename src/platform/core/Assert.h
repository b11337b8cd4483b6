#pragma once

#include <string_view>

// IC_ASSERT(condition, message) guards an invariant the code itself keeps, never
// input a caller or a file could get wrong (those are errors). Builds with
// IC_ASSERTS (debug and sanitizer builds) log the file, line, condition and
// message and abort; other builds compile the check away without evaluating it.

namespace ic::assert_detail {
[[noreturn]] void Fail(const char* file, int line, const char* condition, std::string_view message);
}  // namespace ic::assert_detail

#ifdef IC_ASSERTS
#define IC_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::ic::assert_detail::Fail(__FILE__, __LINE__, #condition, message))
#else
// sizeof keeps the names in the condition used without evaluating them.
#define IC_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif
