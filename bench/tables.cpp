// Loads every table of the hero, item, equipment, activity, enemy, recharge, growth, awakening and
// wax-museum families from generated text (the sample rows repeated to at least 200,000 rows) and
// compares the time with only splitting the same texts into lines and cells. Heap use is counted
// by a replaced operator new, so "peak" is the most heap held at once during the load.
// This file replaces the global operator new and delete to count heap use.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticPoolBase.h"
#include "startup/config/TableCodec.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BenchRes.h"

namespace {
// The benchmark is single-threaded. Heap in use is always tracked; the peak and the number of
// allocations only in the memory round.
bool counting = false;
size_t heapNow = 0, heapPeak = 0, heapCalls = 0;

} // namespace

void* operator new(size_t n) {
    void* p = std::malloc(n);
    if (!p) throw std::bad_alloc();
    heapNow += malloc_usable_size(p);
    if (counting) {
        ++heapCalls;
        heapPeak = std::max(heapPeak, heapNow);
    }
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    heapNow -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

const char* kTables[] = {
    "Hero", "ChuanQiHero", "KuangYeHero", "item", "ZhouNianDuiHuan", "LaoQuReward", "exp", "Active", "Active15",
    "ZhounianRenWu", "Active7", "ChengJiu", "EveryDayTask", "Equip", "EquipTaoZhuang", "EquipJianDing", "EquipStreng",
    "Enemy", "EnemyInfo", "Buff", "BuZhen", "ChongZhi", "BuyGold", "ChouJiang", "Boxshow", "DaTi", "CiTy", "BiaoQing",
    "HeroDanYao", "HeroHeCheng", "JuQingJiBan", "HeroTuJian", "HeroPiFu", "JueXing", "ShenQiCost", "ShenQiLevel",
    "LaXiang", "LaXiangCost", "LaXiangEXup", "LaXiangFuBen", "LaXiangRenWu", "LeYuan"};

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Where the rows' heap goes: each table loaded alone, the heaviest first. The rows are the
// tables' own row types (strings, vectors of ids), so this shows which of them hold the peak.
void PrintHeaviestTables(const std::map<std::string, std::string>& texts) {
    struct Held {
        std::string path;
        size_t text = 0, heap = 0, rows = 0;
    };
    std::vector<Held> held;
    for (const auto& [path, text] : texts) {
        StaticDataPool root([](const std::string&) { return std::nullopt; });
        std::vector<std::string> urls;
        std::vector<void*> pools;
        root.CreateData(urls, pools);
        const auto at = std::find(urls.begin(), urls.end(), path);
        if (at == urls.end()) continue;
        const size_t before = heapNow;
        root.LoadedAsset(&text, pools[size_t(at - urls.begin())]);
        held.push_back({path, text.size(), heapNow - before, StaticDataPool::LoadData(text).size() - 2});
    }
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.heap > b.heap; });
    std::printf("heaviest rows (heap held, x its text, bytes a row):\n");
    for (size_t i = 0; i < held.size() && i < 8; ++i)
        std::printf("  %-24s %6.1f MiB  %5.2fx  %6zu B\n", held[i].path.c_str(), held[i].heap / 1048576.0,
                    double(held[i].heap) / held[i].text, held[i].heap / std::max<size_t>(1, held[i].rows));
}

} // namespace

int main() {
    const std::filesystem::path res = bench::ResFolder() / "Config";
    std::map<std::string, std::string> samples;
    size_t sampleRows = 0;
    for (const char* t : kTables) {
        samples[t] = ReadFile(res / (std::string(t) + ".txt"));
        const size_t pieces = StaticDataPool::LoadData(samples[t]).size();
        if (pieces < 3) {  // a header, rows, the empty last piece
            std::fprintf(stderr, "tables: no sample rows in %s\n", (res / (std::string(t) + ".txt")).c_str());
            return 1;
        }
        sampleRows += pieces - 2;
    }
    const size_t factor = std::max<size_t>(50, (200000 + sampleRows - 1) / sampleRows);

    // Each generated table: the sample's header, then its data lines repeated factor times.
    std::map<std::string, std::string> texts;
    size_t textBytes = 0, rows = 0;
    for (auto& [name, sample] : samples) {
        auto lines = StaticDataPool::LoadData(sample);
        std::string text(lines[0]);
        for (size_t k = 0; k < factor; ++k)
            for (size_t i = 1; i < lines.size(); ++i)
                if (!lines[i].empty()) {
                    text.append("\r\n").append(lines[i]);
                    ++rows;
                }
        text += "\r\n";
        textBytes += text.size();
        texts["Config/" + name] = std::move(text);
    }

    double bestSplit = 1e9, bestCopySplit = 1e9, bestLoad = 1e9;
    size_t retained = 0, peakDuringLoad = 0, loadedRows = 0;
    for (int round = 0; round < 9; ++round) {
        size_t cellCount = 0;
        auto s0 = std::chrono::steady_clock::now();
        std::vector<std::string_view> cells;
        for (auto& [path, text] : texts) {
            auto lines = StaticDataPool::LoadData(text);
            for (size_t i = 1; i < lines.size(); ++i) {
                TableCodec::Split(lines[i], ',', cells);
                cellCount += cells.size();
            }
        }
        auto s1 = std::chrono::steady_clock::now();
        bestSplit = std::min(bestSplit, Seconds(s0, s1));

        // The same split into owned strings, as a loader that copies every line and cell would.
        auto c0 = std::chrono::steady_clock::now();
        for (auto& [path, text] : texts) {
            std::vector<std::string> lines;
            for (std::string_view line : StaticDataPool::LoadData(text)) lines.emplace_back(line);
            std::vector<std::string> owned;
            for (size_t i = 1; i < lines.size(); ++i) {
                owned.clear();
                TableCodec::SplitEach(lines[i], ',', [&](std::string_view cell) { owned.emplace_back(cell); });
                cellCount += owned.size();
            }
        }
        auto c1 = std::chrono::steady_clock::now();
        bestCopySplit = std::min(bestCopySplit, Seconds(c0, c1));

        StaticDataPool root([](const std::string&) { return std::nullopt; });
        std::vector<std::string> urls;
        std::vector<void*> pools;
        root.CreateData(urls, pools);
        const bool memoryRound = round == 0;
        counting = memoryRound;
        const size_t before = heapNow;
        heapPeak = before;
        auto l0 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < urls.size(); ++i) {
            auto it = texts.find(urls[i]);
            if (it != texts.end()) root.LoadedAsset(&it->second, pools[i]);
        }
        auto l1 = std::chrono::steady_clock::now();
        counting = false;
        if (memoryRound) {
            retained = heapNow - before;
            peakDuringLoad = heapPeak - before;
        } else {
            bestLoad = std::min(bestLoad, Seconds(l0, l1));
        }
        if (cellCount == 0) return 1;
        loadedRows = rows;
    }

    std::printf("tables: %zu files, %zu rows (%zux the samples), %.1f MiB of text\n", texts.size(), loadedRows, factor,
                textBytes / 1048576.0);
    std::printf("split into lines and cells, as views:  %.1f ms\n", bestSplit * 1e3);
    std::printf("split into lines and cells, as copies: %.1f ms\n", bestCopySplit * 1e3);
    std::printf("load into pools:            %.1f ms  (%.2fx the view split, %.2fx the copying split; target under 2x)\n",
                bestLoad * 1e3, bestLoad / bestSplit, bestLoad / bestCopySplit);
    std::printf("heap held by the rows:      %.1f MiB (%.2fx the text)\n", retained / 1048576.0, double(retained) / textBytes);
    std::printf("allocations while loading:  %zu\n", heapCalls);
    // What the peak holds beyond the rows kept at the end is all the loader's own transient use.
    const double peakRatio = double(textBytes + peakDuringLoad) / textBytes;
    std::printf("peak heap while loading:    %.1f MiB, %.2f MiB over the rows (text + peak = %.2fx the text; target under "
                "3x: %s)\n",
                peakDuringLoad / 1048576.0, (peakDuringLoad - retained) / 1048576.0, peakRatio,
                peakRatio < 3 ? "met" : "MISSED");
    PrintHeaviestTables(texts);
    return 0;
}
