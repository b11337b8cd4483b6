/*
 * Checks both sides of IC_ASSERT: a failing check kills the process with a message matched as a
 * regular expression, a passing one lets the test run on. kAssertsOn follows IC_ASSERTS, so the
 * expectations fit both kinds of build.
 */
#include <gtest/gtest.h>

#include "platform/core/Assert.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ic {
namespace {

#ifdef IC_ASSERTS
constexpr bool kAssertsOn = true;
#else
constexpr bool kAssertsOn = false;
#endif

// The log line names where the check sits, what it checked and why.
constexpr const char* kEmptyRef = R"(Ref\.h:[0-9]+: assertion failed: object: dereferenced an empty Ref)";

TEST(AssertDeathTest, ReachingThroughAnEmptyRefAbortsWithWhereAndWhy) {
    if (!kAssertsOn) GTEST_SKIP() << "this build compiles IC_ASSERT away";
    // The threadsafe style starts the test binary again for the child, so threads already running
    // here cannot upset it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Ref<SceneObject> empty;
    EXPECT_DEATH(static_cast<void>(empty->name()), kEmptyRef);
    EXPECT_DEATH(static_cast<void>(&*empty), kEmptyRef);
}

TEST(AssertDeathTest, AKeptInvariantCostsNothingAndAbortsNothing) {
    int evaluated = 0;
    IC_ASSERT(++evaluated > 0, "counted once");
    EXPECT_EQ(evaluated, kAssertsOn ? 1 : 0);
}

}  // namespace
}  // namespace ic
