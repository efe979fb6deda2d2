#pragma once
// A console report that keeps each benchmark function's time under each of its arguments: the
// median where the runs were repeated, else the single run's, for a ratio printed at the end.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BenchMain.h"

namespace bench {

class ArgTimesReporter : public CheckedReporter {
public:
    // CPU time where other programs share the machine, else real time.
    explicit ArgTimesReporter(bool cpuTime = false) : cpuTime_(cpuTime) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median stands for the run; it comes after the single runs.
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.error_occurred || !(median || (r.run_type == Run::RT_Iteration && r.iterations > 0))) continue;
            const std::string key = r.run_name.function_name + "/" + r.run_name.args;
            if (median || !medians_.count(key))
                times_[r.run_name.args][r.run_name.function_name] = cpuTime_ ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
            if (median) medians_.insert(key);
        }
        CheckedReporter::ReportRuns(runs);
    }

protected:
    // The times of the runs with argument `arg`, by function.
    const std::map<std::string, double>& Times(const std::string& arg) { return times_[arg]; }

private:
    bool cpuTime_;
    std::map<std::string, std::map<std::string, double>> times_;
    std::set<std::string> medians_;
};

} // namespace bench
