// Templates: the input is the JSON of one template; the templates it includes come from res/.
// Every component type of the client is registered, so each one's fields are read; a template
// that loads is made live once (references remapped, created steps run) and destroyed.
#include <memory>

#include "FuzzSupport.h"
#include "app/ClientFeatures.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/TemplateCache.h"

namespace {
plat::TemplateSource shipped;
std::string current;
plat::Runtime* runtime = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    RegisterClientFeatures();
    shipped = plat::FolderTemplateSource(fuzz::ResFolder());
    runtime = new plat::Runtime();
    runtime->RegisterScene("Fuzz", [](plat::Runtime&) {});
    runtime->LoadScene("Fuzz");
    runtime->Frame(1.0 / 60);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    current.assign(fuzz::Text(data, size));
    plat::TemplateCache cache([](const std::string& path) -> std::optional<std::string> {
        if (path == "Fuzz/Input") return current;
        return shipped(path);
    });
    if (plat::GameObject* live = cache.Instantiate(*runtime, "Fuzz/Input")) {
        runtime->Frame(1.0 / 60);
        runtime->Destroy(live);
        runtime->Frame(1.0 / 60);
    }
    return 0;
}
