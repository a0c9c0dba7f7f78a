// The guard of a module's entry point: no exception crosses it, an answer passes.
#include <zrparameter/module/ZrPluginModule.h>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// The answer 7 shows that a body's own code passes through unchanged, and the thrown int that
// types outside std::exception are caught too. The throwing lambdas need `-> int`, as they would
// otherwise return void and not fit std::function<int()>.
TEST(GuardedEntry, PassesTheBodysAnswerAndTurnsAnyExceptionIntoAnError) {
    struct Case {
        const char* what;
        std::function<int()> body;
        int answer;
    } cases[] = {
        {"ok", [] { return ZrRx::kRetOK; }, ZrRx::kRetOK},
        {"an error code of its own", [] { return 7; }, 7},
        {"bad_alloc", []() -> int { throw std::bad_alloc(); }, ZrRx::kRetError},
        {"a standard exception", []() -> int { throw std::runtime_error("x"); }, ZrRx::kRetError},
        {"anything else", []() -> int { throw 42; }, ZrRx::kRetError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZrRx::guardedEntry(c.body), c.answer) << c.what;
}

// A void body has no answer to pass on, so finishing normally counts as kRetOK.
TEST(GuardedEntry, ABodyWithoutAnswerIsOkUnlessItThrows) {
    bool ran = false;
    EXPECT_EQ(ZrRx::guardedEntry([&] { ran = true; }), ZrRx::kRetOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ZrRx::guardedEntry([] { throw std::logic_error("x"); }), ZrRx::kRetError);
    // Checked at compile time; the operand of noexcept is not evaluated, so this throw never runs.
    static_assert(noexcept(ZrRx::guardedEntry([] { throw 1; })));
}

} // namespace
