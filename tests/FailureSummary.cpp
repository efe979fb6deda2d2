// The tests run with --gtest_brief, which names a failed test only where it failed, among the
// output of everything else the binary ran. CI keeps just the end of a run's output, so each
// binary ends by naming its failures again, each with the place and first line of its first fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class FailureSummary : public testing::EmptyTestEventListener {
    void OnTestIterationEnd(const testing::UnitTest& unit, int) override {
        if (unit.Passed()) return;
        std::printf("failed here:\n");
        for (int s = 0; s < unit.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *unit.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (!test.should_run() || !test.result()->Failed()) continue;
                std::printf("  %s.%s\n", suite.name(), test.name());
                for (int p = 0; p < test.result()->total_part_count(); ++p) {
                    const testing::TestPartResult& part = test.result()->GetTestPartResult(p);
                    if (!part.failed()) continue;
                    std::string message = part.message();
                    message = message.substr(0, message.find('\n'));
                    std::printf("    %s:%d: %s\n", part.file_name() ? part.file_name() : "?", part.line_number(),
                                message.c_str());
                    break;
                }
            }
        }
        std::fflush(stdout);
    }
};

// Appended before main runs, so every binary of the folder loop gets it without a main of its own.
[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FailureSummary);
    return true;
}();

} // namespace
