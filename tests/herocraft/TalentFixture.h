#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class HeroVo;
class TianFuModel;
class ZhuanShenModel;
struct StaticHeroTianFuVo;

// The shared scene with the talents and the reincarnation registered, a main role, a rich role
// record, hand-made talent, cost, price, star, rebirth and task rows, and a connected session.
class TalentTest : public testsupport::PanelSceneTest<> {
protected:
    TalentTest();
    ~TalentTest() override;

    TianFuModel& talents();
    ZhuanShenModel& rebirth();
    // The main role's level on its hero record and on the role record.
    void SetLevel(int level);
    // A pd 1105 with this count (no tasks).
    void SetZhuanShen(int count);
    // A talent row; prerequisites as "id|level#..." ("0|0" none), cost group `levelUpId`.
    StaticHeroTianFuVo& AddTalent(int32_t id, int32_t type, const std::string& qianz = "0|0", int32_t levelUpId = 1,
                                  int32_t openHeroLevel = 0);
    // Costs of group `id` from level `from` to `to` - 1, `num` points each.
    void AddCosts(int32_t id, int32_t from, int32_t to, int32_t num);
    // A pd 1077: owned (id, level) pairs and points; the bonuses as given ("a" to "o", 0 else).
    nlohmann::json TianFu(const std::vector<std::pair<int32_t, int32_t>>& owned, int32_t points,
                          const nlohmann::json& extra = nlohmann::json::object());
    std::vector<int32_t> RaisedIds(); // ids of the operate-2 requests, in order
    template <class C>
    C* Find(const std::string& path) {
        plat::GameObject* go = driver.Find(path);
        return go ? go->GetComponent<C>() : nullptr;
    }
    std::string Text(const std::string& path);

    HeroVo* mainRole = nullptr;
};
