#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "hero/skill/Active7Vo.h"
#include "squad/assist/ZhuZhanVo.h"

// The assist heroes of every main hero (pd 1113). The server decides; this keeps what it sent.
class ZhuZhanModel {
public:
    static constexpr int kPd = 1113;

    Active7Vo task;  // the running slot-unlock task
    int32_t id = -1; // the main hero whose unlock task runs, -1 none
    std::vector<ZhuZhanVo> zuzhanHeros;

    // Merges a message. Without a readable "task" and "id" nothing changes; a record that does
    // not read is skipped and logged; records not named stay as they were.
    void Update(const nlohmann::json& msg);

    const ZhuZhanVo* GetZuZhan(int32_t heroId) const;
    std::shared_ptr<HeroVo> GetHeroVo(int32_t index) const;
    std::vector<std::shared_ptr<HeroVo>> GetHerosVo(int32_t templateId) const;

    // The record the screens work on: the model's, or a fresh one for that hero. The main
    // character's open slots follow from the rebirth count and the role level.
    ZhuZhanVo Record(int32_t templateId);
    static void MainRoleProgress(ZhuZhanVo& vo, int32_t zhuanshen, int32_t level);

    static ZhuZhanModel* Current();
    static int32_t ZhuanShen(); // the rebirth count, 0 without its model
};
