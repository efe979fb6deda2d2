// Both grid path finders on a 256x256 grid with 30% walls, 1,000 random queries per iteration,
// each against a textbook A* (std::priority_queue, the same moves and costs) in the same run.
// One iteration = the 1,000 queries; the ratios are printed after the table.
#include <benchmark/benchmark.h>

#include "core/AStarPath.h"
#include "core/BinaryHeapsAStar.h"
#include "support/GridFixtures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <queue>
#include <random>

#include "BenchMain.h"

namespace {
using testsupport::Centre;
using testsupport::Grid;

constexpr int kSide = 256;
// The batch size is also the divisor in RatioReporter::Line, which turns the time of one iteration
// into a time per query. A benchmark that loops over a different number of queries would print
// wrong figures there.
constexpr int kQueries = 1000;

struct Query {
    int sx, sz, ex, ez;
};

const Grid& TheGrid() {
    // A fixed seed and a function-local static give all four benchmarks the same walls, so a
    // finder and its textbook counterpart solve the same problems.
    static const Grid g = Grid::Random(kSide, kSide, 30, 2024);
    return g;
}

const std::vector<Query>& TheQueries() {
    static const std::vector<Query> qs = [] {
        std::vector<Query> out;
        std::mt19937 rng(99);
        const Grid& g = TheGrid();
        // Draws are repeated until both ends are open cells, but nothing checks that a path joins
        // them. Some queries may therefore have no path, and start and goal may be the same cell.
        // The braced initialiser evaluates its four draws from left to right, so the seed fixes
        // which draw becomes which coordinate.
        while (out.size() < kQueries) {
            Query q{static_cast<int>(rng() % kSide), static_cast<int>(rng() % kSide),
                    static_cast<int>(rng() % kSide), static_cast<int>(rng() % kSide)};
            if (g.Open(q.sx, q.sz) && g.Open(q.ex, q.ez)) out.push_back(q);
        }
        return out;
    }();
    return qs;
}

// Textbook A*: binary heap of (f, cell) with lazy deletion, per-query cost and parent arrays,
// path rebuilt from the parents. Unit-cost moves with corners free and the larger axis distance
// as estimate (the list finder's rules), or 10/14 without corner cutting and the octile estimate
// (the heap finder's rules).
struct Textbook {
    // True selects the 10/14 costs without corner cutting, false the unit costs with corners free.
    // The cost, the neighbour test and the estimate all depend on it and have to change together.
    bool weighted;

    std::vector<int> Find(const Grid& g, const Query& q) const {
        const int n = g.w * g.h;
        // A cost of -1 marks a cell not reached yet, and a parent of -1 marks the start, where the
        // walk back from the goal ends.
        std::vector<int> cost(static_cast<size_t>(n), -1), parent(static_cast<size_t>(n), -1);
        std::vector<char> closed(static_cast<size_t>(n), 0);
        using Item = std::pair<int, int>;
        // std::greater turns the default max-heap into a min-heap: the lowest f comes out first,
        // and equal f values are settled by the lower cell index.
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        // With dx 5 and dz 3 the weighted estimate is 14 * 3 + 10 * 2 = 62 and the unit one is 5.
        // Neither exceeds the real cost over open ground, and neither drops by more than the cost
        // of a step, so a closed cell already has its lowest cost and is not reopened.
        auto estimate = [&](int x, int z) {
            int dx = std::abs(q.ex - x), dz = std::abs(q.ez - z);
            return weighted ? 14 * std::min(dx, dz) + 10 * (std::max(dx, dz) - std::min(dx, dz)) : std::max(dx, dz);
        };
        // Cells are numbered row by row: x 3, z 2 on a width of 256 is 515, and 515 % 256 and 515
        // / 256 give 3 and 2 back.
        int start = q.sz * g.w + q.sx, goal = q.ez * g.w + q.ex;
        cost[static_cast<size_t>(start)] = 0;
        open.push({estimate(q.sx, q.sz), start});
        while (!open.empty()) {
            int c = open.top().second;
            open.pop();
            // A cell is pushed again each time a cheaper way to it turns up, and the older entry
            // stays in the heap. The cheapest entry comes out first and closes the cell, so the
            // later ones are dropped here.
            if (closed[static_cast<size_t>(c)]) continue;
            closed[static_cast<size_t>(c)] = 1;
            // The goal is marked closed before the loop ends, because the test after the loop
            // reads that mark to tell a found path from an exhausted heap.
            if (c == goal) break;
            int x = c % g.w, z = c / g.w;
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!dx && !dz) continue;
                    int nx = x + dx, nz = z + dz;
                    // At the border nx or nz can be -1 or one past the last cell. This is the only
                    // check before nc is used as an index, so Open has to refuse such coordinates.
                    if (!g.Open(nx, nz)) continue;
                    bool diagonal = dx && dz;
                    // Going from (3,3) to (4,4) needs both (4,3) and (3,4) open, so one wall
                    // beside the diagonal is enough to forbid it.
                    if (weighted && diagonal && (!g.Open(x + dx, z) || !g.Open(x, z + dz))) continue;
                    int nc = nz * g.w + nx;
                    int ng = cost[static_cast<size_t>(c)] + (weighted ? (diagonal ? 14 : 10) : 1);
                    if (closed[static_cast<size_t>(nc)]) continue;
                    if (cost[static_cast<size_t>(nc)] < 0 || ng < cost[static_cast<size_t>(nc)]) {
                        cost[static_cast<size_t>(nc)] = ng;
                        parent[static_cast<size_t>(nc)] = c;
                        open.push({ng + estimate(nx, nz), nc});
                    }
                }
            }
        }
        std::vector<int> path;
        // An unreachable goal gives an empty path, while a query whose start is its goal gives a
        // path of one cell.
        if (!closed[static_cast<size_t>(goal)]) return path;
        // The walk ends because the start keeps its parent of -1: it is closed by the first pop,
        // and closed neighbours are skipped before any parent is written.
        for (int c = goal; c >= 0; c = parent[static_cast<size_t>(c)]) path.push_back(c);
        std::reverse(path.begin(), path.end());
        return path;
    }
};


void BM_AStarPath(benchmark::State& state) {
    // The finder is built from the grid text before the timed loop, so reading the map is not
    // measured. One instance answers all the queries, and whatever it keeps between calls is part
    // of the result.
    AStarPath finder(TheGrid().ColumnText(1, 1));
    for (auto _ : state) {
        for (const Query& q : TheQueries()) benchmark::DoNotOptimize(finder.GetPathList(Centre(q.sx, q.sz), Centre(q.ex, q.ez)));
    }
}

void BM_TextbookCornersFree(benchmark::State& state) {
    Textbook t{false};
    for (auto _ : state) {
        // Each Find allocates and fills its three arrays of 65,536 cells, so that work counts in
        // the textbook time.
        for (const Query& q : TheQueries()) benchmark::DoNotOptimize(t.Find(TheGrid(), q));
    }
}

void BM_BinaryHeapsAStar(benchmark::State& state) {
    // This finder is given the grid as RowText, where AStarPath gets ColumnText; the same cells
    // have to come out of both for the query coordinates to fit.
    BinaryHeapsAStar finder(TheGrid().RowText(1, 1));
    for (auto _ : state) {
        for (const Query& q : TheQueries()) benchmark::DoNotOptimize(finder.GetPathList(Centre(q.sx, q.sz), Centre(q.ex, q.ez)));
    }
}

void BM_TextbookNoCornerCut(benchmark::State& state) {
    Textbook t{true};
    for (auto _ : state) {
        for (const Query& q : TheQueries()) benchmark::DoNotOptimize(t.Find(TheGrid(), q));
    }
}

// Prints the table as usual, then each finder's time per query and its ratio to the textbook
// search with the same rules.
class RatioReporter : public bench::CheckedReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                // The accumulated time is in seconds over all iterations, so 2 s over 40
                // iterations is stored as 50 ms a batch. Aggregate rows are left out, and with
                // repetitions the last one overwrites the earlier ones.
                msPerBatch_[r.run_name.function_name] = r.real_accumulated_time * 1e3 / static_cast<double>(r.iterations);
            }
        }
        CheckedReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        // The names must match the benchmark functions exactly, since they are the keys stored by
        // ReportRuns; a renamed function makes its ratio line disappear without a message.
        Line("AStarPath", "BM_AStarPath", "BM_TextbookCornersFree", 0);
        Line("BinaryHeapsAStar", "BM_BinaryHeapsAStar", "BM_TextbookNoCornerCut", 1.5);
    }

private:
    void Line(const char* label, const char* finder, const char* textbook, double target) {
        // A filtered run may hold only one of the pair, and then there is no ratio to print.
        if (!msPerBatch_.count(finder) || !msPerBatch_.count(textbook)) return;
        // Milliseconds a batch become microseconds a query: 50 ms is 50 * 1e3 / 1000 = 50 us.
        double f = msPerBatch_[finder] * 1e3 / kQueries, t = msPerBatch_[textbook] * 1e3 / kQueries;
        char line[200];
        std::snprintf(line, sizeof line, "%-17s %9.1f us/query  textbook %8.1f us/query  ratio %.2f", label, f, t, f / t);
        GetOutputStream() << line;
        // A target of 0 means that none is set. Missing a target only changes the printed word,
        // not what this reporter hands back.
        if (target > 0) GetOutputStream() << "  (target <= " << target << ": " << (f / t <= target ? "met" : "MISSED") << ")";
        GetOutputStream() << "\n";
    }

    std::map<std::string, double> msPerBatch_;
};
} // namespace

BENCHMARK(BM_AStarPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextbookCornersFree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryHeapsAStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextbookNoCornerCut)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    RatioReporter reporter;
    return bench::Run(argc, argv, &reporter);
}
