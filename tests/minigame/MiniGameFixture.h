#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class FeiJiDataPool;

// The scene with the mini-game registered, its tables filled with small rows and a connected
// session. Upgrade rows: part 1 at levels 0 to 2 (prices 100, 200, 400), part 2 at 0 and 1,
// part 3 at 0. Achievements of kind 1 at 0, 100 and 300 points, of kind 2 at 50. Skins 0 to 3
// (names 初始, 疾风, 烈焰, 星辰; skin 5 名将). Rebirth at level 20 for each part. Tasks 1 (target 3)
// and 7 (target 2). Guide rows 1 and 2.
class MiniGameTest : public testsupport::PanelSceneTest<> {
protected:
    MiniGameTest();

    FeiJiDataPool& pool();
    // A pd 2004 with `data` (plus "code" 1 unless given) under "dataMap", through the router.
    void Receive2004(nlohmann::json data);
    static nlohmann::json Role(const nlohmann::json& keys = nlohmann::json::object());
    // Records each raise of `id` as "id:what" (what = the argument's type name).
    void Record(int id);
    void Click(const std::string& path);
    std::string Text(const std::string& path);
    bool Active(const std::string& path);

    std::vector<std::string> raised;
};
