// Bundle files (zip archives of named assets): open, read every asset, and the manifest in it.
#include "FuzzSupport.h"
#include "platform/bundle/AssetBundle.h"
#include "platform/bundle/AssetBundleManifest.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto bundle = plat::AssetBundle::LoadFromMemory(std::string(fuzz::Text(data, size)), "fuzz.ab");
    if (!bundle) return 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        (void)bundle->KindOf(name);
        (void)bundle->LoadAsset(name);
    }
    (void)plat::AssetBundleManifest::LoadFrom(*bundle);
    bundle->Unload(true);
    return 0;
}
