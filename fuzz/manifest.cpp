// The bundle manifest's JSON, and the dependency walk over what it names.
#include "FuzzSupport.h"
#include "platform/bundle/AssetBundleManifest.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto manifest = plat::AssetBundleManifest::Parse(fuzz::Text(data, size), "fuzz");
    if (!manifest) return 0;
    for (const std::string& name : manifest->GetAllAssetBundles()) (void)manifest->GetAllDependencies(name);
    return 0;
}
