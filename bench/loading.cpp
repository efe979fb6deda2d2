// Loads every table of res/, its sample rows repeated 50 times, through the loading screen's task
// (one table a frame) and reports the frames spent and the longest frame, against parsing the
// same tables in one go in the same run. Target: the longest frame at most 1.5 times the parse of
// the largest table alone, so the loading screen keeps drawing whatever the tables weigh.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "boot/loading/LoadingPanel.h"
#include "core/GameMain.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "startup/StartupServices.h"
#include "startup/UrlTool.h"
#include "startup/config/StaticDataPool.h"
#include "support/StartupGame.h"
#include "BenchRes.h"

namespace {
constexpr int kFactor = 50;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The sample's header, then its data lines repeated kFactor times.
std::string Grown(const std::string& sample) {
    const auto lines = StaticDataPool::LoadData(sample);
    if (lines.empty()) return sample;
    std::string text(lines[0]);
    for (int k = 0; k < kFactor; ++k)
        for (size_t i = 1; i < lines.size(); ++i)
            if (!lines[i].empty()) text.append("\r\n").append(lines[i]);
    return text + "\r\n";
}

StaticDataPool::TextSource From(const std::map<std::string, std::string>& texts) {
    return [&texts](const std::string& path) -> std::optional<std::string> {
        auto it = texts.find(path);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    };
}
} // namespace

int main() {
    const std::filesystem::path res = bench::ResFolder();
    plat::Log::SetSink([](bool, std::string_view) {}); // missing templates and sounds are expected here

    // Every table the table root lists, grown.
    std::map<std::string, std::string> texts;
    std::string largest;
    size_t bytes = 0;
    {
        StaticDataPool lister(StaticDataPool::BuiltinTextSource(res.string()));
        std::vector<std::string> urls;
        std::vector<void*> pools;
        lister.CreateData(urls, pools);
        auto read = StaticDataPool::BuiltinTextSource(res.string());
        for (const std::string& url : urls) {
            if (auto sample = read(url)) {
                texts[url] = Grown(*sample);
                bytes += texts[url].size();
                if (largest.empty() || texts[url].size() > texts[largest].size()) largest = url;
            }
        }
    }

    if (bench::ResMissing() || texts.empty()) {
        std::fprintf(stderr, "loading: no tables found in %s\n", res.c_str());
        return 1;
    }

    // In one go, and the largest table alone (best of five each).
    double oneGo = 1e9, largestAlone = 1e9;
    for (int round = 0; round < 5; ++round) {
        StaticDataPool root(From(texts));
        std::vector<std::string> urls;
        std::vector<void*> pools;
        root.CreateData(urls, pools);
        const auto t0 = Clock::now();
        for (size_t i = 0; i < urls.size(); ++i) root.LoadTable(urls[i], pools[i]);
        oneGo = std::min(oneGo, Ms(t0, Clock::now()));

        StaticDataPool alone(From(texts));
        urls.clear();
        pools.clear();
        alone.CreateData(urls, pools);
        const size_t at = size_t(std::find(urls.begin(), urls.end(), largest) - urls.begin());
        const auto a0 = Clock::now();
        alone.LoadTable(urls[at], pools[at]);
        largestAlone = std::min(largestAlone, Ms(a0, Clock::now()));
    }

    // Through the loading task, one frame at a time, until the bar is full.
    RegisterStartupServices();
    testsupport::StartupGame game;
    StaticDataPool::instance->SetTextSource(From(texts));
    UrlTool::cdnUrl = "http://127.0.0.1:9/"; // nothing listens: the banned-word list fails at once
    game.runtime().RegisterScene("MainScene", [](plat::Runtime&) {});
    GameMain::CurLoadLevelName = "MainScene";
    LoadingPanel* panel = game.runtime().Create("Loading")->AddComponent<LoadingPanel>();
    int frames = 0, tableFrames = 0;
    double longest = 0, longestTable = 0, total = 0;
    std::string longestAt, longestTableAt;
    while (panel->displayProgress < LoadingPanel::kTotal && frames < 100000) {
        const size_t before = panel->loadIndex;
        const bool inTables = panel->perLoadPb.empty();
        const auto f0 = Clock::now();
        game.Frame();
        const double ms = Ms(f0, Clock::now());
        ++frames;
        total += ms;
        // What the frame did: one table, the wait for the banned words, a template, the climb.
        std::string what = "the bar climbing";
        if (inTables && panel->perLoadPb.empty() && panel->loadIndex != before) {
            ++tableFrames;
            what = "table " + panel->dataUrl[panel->loadIndex - 1];
            if (ms > longestTable) {
                longestTable = ms;
                longestTableAt = what;
            }
        } else if (panel->perLoadPb.empty() && panel->loadIndex > 0) {
            what = "waiting for the banned words";
        } else if (!panel->perLoadPb.empty() && panel->loadIndex != before) {
            what = "template " + panel->perLoadPb[panel->loadIndex - 1];
        }
        if (ms > longest) {
            longest = ms;
            longestAt = what;
        }
    }

    std::printf("tables: %zu files at %dx their samples, %.1f MiB of text; largest %s (%.1f KiB)\n", texts.size(),
                kFactor, bytes / 1048576.0, largest.c_str(), texts[largest].size() / 1024.0);
    std::printf("parse in one go:            %.2f ms\n", oneGo);
    std::printf("parse of the largest alone: %.2f ms\n", largestAlone);
    std::printf("loading task:               %d frames to 100/100 (%d loading a table each), %.2f ms of work\n",
                frames, tableFrames, total);
    std::printf("longest frame:              %.2f ms at %s (%.2fx the largest table alone; target at most 1.5x)\n",
                longest, longestAt.c_str(), longest / largestAlone);
    std::printf("longest table frame:        %.2f ms at %s (%.2fx)\n", longestTable, longestTableAt.c_str(),
                longestTable / largestAlone);
    GameMain::CurLoadLevelName.clear();
    UrlTool::cdnUrl.clear();
    return 0;
}
