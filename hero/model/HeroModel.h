#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "hero/model/HeroVo.h"

// The owned heroes (pd 1025 upserts, pd 1053 removes) and the cached idle lists. The model owns
// the records; every list handed out holds the same records.
class HeroModel {
public:
    std::vector<std::shared_ptr<HeroVo>> cells; // in order of first arrival
    std::vector<std::shared_ptr<HeroVo>> noShangZhenHero;
    std::vector<std::shared_ptr<HeroVo>> noShangZhenHeroNoLock;
    bool updateNoShangZhen = true;
    bool bl = false;

    void UpdateHero(const nlohmann::json& msg);
    void LianHuaHero(const nlohmann::json& msg);

    std::shared_ptr<HeroVo> GetHero(int32_t heroIndex) const;
    std::shared_ptr<HeroVo> GetMainRole() const;
    std::vector<std::shared_ptr<HeroVo>> GetHeroByTemplateId(int32_t templateId) const;
    bool HaveHero(int32_t templateId) const;
    std::shared_ptr<HeroVo> GetEquipSaveHero(int32_t pageIndex) const;
    std::vector<std::shared_ptr<HeroVo>> GetNoShangZhenHero(bool notujianGuan, bool ifCheckLock, int sysId);
    std::vector<std::shared_ptr<HeroVo>> GetNoShangZhenHeroByBuZhenIndex(bool ifCheckLock, int buzhenIndex);
    void SetAllOld();

private:
    // The heroes outside `placed` and outside every collection hall, in cells order.
    std::vector<std::shared_ptr<HeroVo>> Idle(const std::vector<int32_t>& placed, bool ifCheckLock) const;
};
