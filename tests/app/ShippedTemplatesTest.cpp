#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ClientFeatures.h"
#include "app/DemoConfirmPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/TemplateCache.h"

namespace {

namespace fs = std::filesystem;

// Every shipped template loads with every component the client registers: a field a class does
// not declare makes the whole template yield nothing, and the player who opens it sees no panel.
TEST(ShippedTemplatesTest, EveryTemplateLoads) {
    RegisterClientFeatures();
    DemoConfirmPanel::Register(); // the desktop host's own demo scene
    const fs::path res = fs::path(CLIENT_SOURCE_DIR) / "res";
    plat::TemplateCache cache(plat::FolderTemplateSource(res));
    std::vector<std::string> faults;
    int loaded = 0;
    for (const auto& e : fs::recursive_directory_iterator(res)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("format") || !doc.contains("root")) continue;
        std::string path = fs::relative(e.path(), res).replace_extension().generic_string();
        if (cache.Load(path)) ++loaded;
        else faults.push_back(path + ": " + cache.lastError());
    }
    EXPECT_GT(loaded, 500); // the walk found the templates
    EXPECT_TRUE(faults.empty()) << nlohmann::json(faults).dump(1);
}

} // namespace
