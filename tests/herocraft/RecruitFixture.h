#pragma once
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "core/GameMain.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackageVo.h"

class ChouJiangCellVo;
class HeroHeChengModel;
class LaXiangModel;

// The growth fixture with recruitment, the pop-ups, the box contents and synthesis registered,
// their tables filled by hand (single 200, ten 1800; synthesis row 1: 200 bond, 100 blood
// essence, base 5 %), a server clock and a rich role.
class RecruitTest : public GrowthTest {
protected:
    static constexpr int64_t kNow = 1800000000000; // ms

    RecruitTest();
    ~RecruitTest() override;

    ChouJiangCellVo& state();
    HeroHeChengModel& hall();
    LaXiangModel& figures();
    // A pd 1004 result.
    void Result(int param1, const std::string& param2, int requestId = 6, int successType = 1);
    // A pd 1092 adding figures of these templates.
    void NewFigures(const std::vector<int32_t>& ids);
    // "8|id|1#..." for these templates.
    static std::string Heroes(const std::vector<int32_t>& ids);
    void AddItem(int32_t itemId, int32_t num);
    template <class P>
    P* Panel(PANEL_ID id) {
        plat::GameObject* go = ui->GetPanelById(id);
        return go ? go->GetComponent<P>() : nullptr;
    }
    int zhuanshen = 0;
};
