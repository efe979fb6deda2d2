#include "hub/MainHubData.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "battle/lineup/BuZhenVo.h"
#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/level/FubenModel.h"
#include "core/DataPool.h"

namespace {

MainHubData defaultData;

// A value of the wrong type or too wide for the field is left out; the field keeps its value.
template <class T>
void Take(const nlohmann::json& msg, const char* key, T& out) {
    auto it = msg.find(key);
    if (it == msg.end() || !it->is_number_integer()) return;
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return;
    const int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return;
    out = T(v);
}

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
    for (size_t i = 0; i < hub.zhenRong.size(); ++i) hub.zhenRong[i] = i < main.size() ? main[i] : 0;
}

void MainHubData::RegisterRoutes(DataPool& pool) {
    pool.AddRoute(1000, [](DataPool&, const nlohmann::json&) {
        if (current) current->ResetForLogin();
    });
    pool.AddRoute(1008, [](DataPool& p, const nlohmann::json& msg) {
        if (!current || !msg.is_object()) return;
        // The campaign model reads the message; the hub keeps a copy of what it shows.
        if (const FubenModel* f = p.fubenModel.get()) {
            current->guajiLevel = f->guajiLevel;
            current->lastGuaJiTime = f->lastGuaJiTime;
            return;
        }
        Take(msg, "guajiLevel", current->guajiLevel);
        Take(msg, "lastGuaJiTime", current->lastGuaJiTime);
    });
    // The boss-killer title prompt is asked once per boss event, keyed by the event's start.
    pool.AddRoute(BossHuoDongModel::kBossPd, [](DataPool& p, const nlohmann::json&) {
        if (current && p.bossHuoDongModel) current->bossHuoDongStartTime = p.bossHuoDongModel->startTime;
    });
    pool.AddRoute(1105, [](DataPool&, const nlohmann::json& msg) {
        if (current && msg.is_object()) Take(msg, "zhuanshen", current->zhuanshen);
    });
}
