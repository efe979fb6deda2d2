/*
 * Owns the default instance behind `current`, counts the filled line-up slots and copies line-up
 * values from the line-up model into whichever instance `current` points to.
 */
#include "hub/MainHubData.h"

#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"

namespace {
MainHubData defaultData;
} // namespace

MainHubData* MainHubData::current = &defaultData;

int MainHubData::GetHeroNum() const {
    int n = 0;
    for (int i : zhenRong)
        if (i != 0) ++n;
    return n;
}

void MainHubData::ResetForLogin() { *this = MainHubData(); }

void MainHubData::CopyLineUp(const DataPool& pool) {
    if (!pool.buzhenVo || !current) return;
    MainHubData& hub = *current;
    hub.zhanli = pool.buzhenVo->GetZhanLi();
    hub.nowFuBenIndex = pool.buzhenVo->nowFuBenIndex;
    const std::vector<int32_t>& main = pool.buzhenVo->GetZhenRong(0);
    // Slots past the end of a shorter line-up become 0, so no earlier hero stays.
    for (size_t i = 0; i < hub.zhenRong.size(); ++i) hub.zhenRong[i] = i < main.size() ? main[i] : 0;
}
