#pragma once
// The main every benchmark shares: it fails a run which measured nothing (no benchmark ran, one
// stopped with an error, or the shipped folder was empty).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/runtime/NamedAssets.h"
#include "BenchRes.h"

namespace bench {

// The console report, keeping whether any run stopped with an error.
class CheckedReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) failed_ = true;
            // With --benchmark_report_aggregates_only only the mean, median and spread of the
            // repetitions come here: they measured as much.
            if (r.iterations > 0 || r.run_type == Run::RT_Aggregate) ++measured_;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    bool Failed() const { return failed_; }
    int Measured() const { return measured_; }

private:
    bool failed_ = false;
    int measured_ = 0;
};

// Skeletons load from the shipped folder, as the client host loads them: without a loader every
// figure a benchmark draws fails its load and logs on each redraw.
inline void InstallSkeletonLoader() {
    plat::NamedAssets<plat::SkeletonData>::SetLoader([](const std::string& path) -> std::shared_ptr<plat::SkeletonData> {
        std::ifstream in(ResFolder() / path);
        if (!in) return nullptr;
        std::stringstream text;
        text << in.rdbuf();
        return plat::SkeletonData::Parse(text.str(), 1, path);
    });
}

inline int Run(int argc, char** argv, CheckedReporter* reporter = nullptr) {
    (void)ResFolder(); // before any settings are read
    InstallSkeletonLoader();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CheckedReporter plain;
    CheckedReporter& r = reporter ? *reporter : plain;
    benchmark::RunSpecifiedBenchmarks(&r);
    benchmark::Shutdown();
    if (ResMissing() || r.Failed() || r.Measured() == 0) {
        std::fprintf(stderr, "bench: %s measured nothing\n", argv[0]);
        return 1;
    }
    return 0;
}

} // namespace bench

#define CLIENT_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return bench::Run(argc, argv); }
