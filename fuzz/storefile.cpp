// The preference and credential files: a JSON object of texts in the data folder, loaded as the
// client finds it, then one value set and the file written back atomically.
#include <fstream>

#include "FuzzSupport.h"
#include "platform/device/StringMapFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path dir = std::filesystem::path(fuzz::ScratchFolder()) / "store";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "preferences.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    plat::StringMapFile store(file, "fuzz store", 0600);
    store.Load();
    for (const auto& [key, value] : store.Entries()) (void)store.Get(key);
    (void)store.Set("fuzzKey", "\xE4\xB8\xAD value");
    plat::StringMapFile again(file, "fuzz store", 0600);
    again.Load();
    if (again.Get("fuzzKey") != store.Get("fuzzKey")) std::abort();
    return 0;
}
