#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class ZhanChangModel;
class KuangYeZhanChangModel;

// The scene with the battlefield registered (and the battle viewer it embeds), hand-made rows
// of both modes' hero and buff tables, a connected session and the server clock on a Saturday
// noon (UTC+8).
class BattlefieldTest : public testsupport::PanelSceneTest<> {
protected:
    static constexpr int64_t kDay = 86400000;
    // 2024-03-16 12:00 UTC+8, a Saturday.
    static constexpr int64_t kSaturdayNoon = 1710561600000;

    BattlefieldTest();
    ~BattlefieldTest() override;

    ZhanChangModel& field();
    KuangYeZhanChangModel& copy();
    // A full pd 1141 (or, with `copy`, 1143) with the given keys replaced.
    static nlohmann::json Run(const nlohmann::json& keys = nlohmann::json::object(), bool copy = false);
    // Heroes "a" 1..n (template ids 10001 + i), the first `awake` awakened.
    static nlohmann::json Heros(int n, int awake = 0);
    void SetNow(int64_t ms);
    template <class C>
    C* Find(const std::string& path) {
        plat::GameObject* go = driver.Find(path);
        return go ? go->GetComponent<C>() : nullptr;
    }
    std::string Text(const std::string& path);
    bool Active(const std::string& path);
    void Click(const std::string& path);
};
