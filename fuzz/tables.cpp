// Configuration tables: "Config/NAME" on the first line names the table, the rest is its text
// (CR LF lines of tab-separated cells) handed to the pool that table fills.
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "startup/config/StaticDataPool.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in = fuzz::Text(data, size);
    const size_t cut = in.find('\n');
    const std::string_view path = cut == std::string_view::npos ? std::string_view() : in.substr(0, cut);
    const std::string text(cut == std::string_view::npos ? in : in.substr(cut + 1));

    auto pool = std::make_unique<StaticDataPool>([](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    std::vector<std::string> urls;
    std::vector<void*> pools;
    pool->CreateData(urls, pools);
    if (urls.empty()) return 0;
    size_t pick = std::hash<std::string_view>()(path) % urls.size();
    for (size_t i = 0; i < urls.size(); ++i)
        if (urls[i] == path) pick = i;
    pool->LoadedAsset(&text, pools[pick]);
    return 0;
}
