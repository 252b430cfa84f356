// The collector behind the end-to-end driver and the COM tests: what it prints is read by
// people and scripts, and its exit code decides whether a run passed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/checks.h"

namespace {

using test_support::Checks;

struct CheckCase {
    const char* name;
    std::function<bool(Checks&)> check;
    bool held;
    std::string printed;  // after the step's line, before the count
};

TEST(ChecksTest, EachCheckPrintsOneLineWhenItFailsAndDecidesTheExitCode) {
    const CheckCase cases[] = {
        {"true", [](Checks& c) { return c.Expect(true, "ready"); }, true, ""},
        {"false", [](Checks& c) { return c.Expect(false, "ready"); }, false,
         "FAIL [page 2] ready\n"},
        {"equal numbers", [](Checks& c) { return c.ExpectEqual(5500L, 5500L, "code"); }, true, ""},
        {"numbers", [](Checks& c) { return c.ExpectEqual(6100L, 5500L, "code"); }, false,
         "FAIL [page 2] code: expected 5500, found 6100\n"},
        {"equal texts", [](Checks& c) { return c.ExpectEqual("Kód", "Kód", "label"); }, true, ""},
        {"texts", [](Checks& c) { return c.ExpectEqual("Kód", "Banka", "label"); }, false,
         "FAIL [page 2] label: expected \"Banka\", found \"Kód\"\n"},
        {"line breaks", [](Checks& c) { return c.ExpectEqual("a\r\nb", "a b", "text"); }, false,
         "FAIL [page 2] text: expected \"a b\", found \"a\\r\\nb\"\n"},
        {"failed by its user",
         [](Checks& c) {
             c.Fail("no window\nat all");
             return false;
         },
         false, "FAIL [page 2] no window\\nat all\n"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Checks checks;
        testing::internal::CaptureStdout();
        checks.Step("page 2");
        const bool held = c.check(checks);
        const int exitCode = checks.Finish();
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(exitCode, c.held ? 0 : 1);
        EXPECT_EQ(printed, "-- page 2\n" + c.printed +
                               (c.held ? "1 passed, 0 failed\n" : "0 passed, 1 failed\n"));
    }
}

TEST(ChecksTest, OneFailureAmongPassesFailsTheRunUnderItsOwnStep) {
    Checks checks;
    testing::internal::CaptureStdout();
    checks.Step("page 1");
    checks.Expect(true, "title");
    checks.Pass();
    checks.Step("page 3");
    checks.Expect(false, "Finish enabled");
    checks.ExpectEqual(2L, 2L, "agendas");
    const int exitCode = checks.Finish();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "-- page 1\n-- page 3\nFAIL [page 3] Finish enabled\n3 passed, 1 failed\n");
    EXPECT_EQ(exitCode, 1);
}

}  // namespace
