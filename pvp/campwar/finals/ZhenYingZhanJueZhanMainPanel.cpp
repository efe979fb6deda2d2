/*
 * Works out when each finals bout takes bets and starts, and runs the hub that leads to the finals
 * board and the line-up. The schedule is static and needs only the war's start time and a rank, so
 * other screens can ask for it without an instance of this panel. Start asks the server for the
 * bouts and draws at once from what the model holds; later bout news comes in through ShowBiWu,
 * which also stores whether a bet is open. Update reads that stored answer each frame to set the
 * battle dot.
 */
#include "pvp/campwar/finals/ZhenYingZhanJueZhanMainPanel.h"

#include "core/DataPool.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "shop/ranking/RankModel.h"
#include "shop/store/ShopDataVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticShopPool.h"
#include "ui/text/AITool.h"

namespace {
// The evenings' offsets from the war's start: bets open, bets close, first bout.
struct Evening {
    // The highest rank of the evening, which fights at `start`; each rank below it fights kBoutMs
    // after the one above.
    int32_t firstRank;
    int64_t open, close, start;
};
// In milliseconds: the first evening's bets open 5 days after the war's start and close 19.5 hours
// later, and its first bout follows half an hour after that. The next two rows are the same,
// shifted by one and two days.
constexpr Evening kEvenings[] = {
    {41, 432000000, 502200000, 504000000},
    {24, 518400000, 588600000, 590400000},
    {5, 604800000, 675000000, 676800000},
};

const Evening& EveningOf(int32_t rank) { return rank >= 25 ? kEvenings[0] : rank >= 6 ? kEvenings[1] : kEvenings[2]; }

// The first bout of the model's list that the player fights in.
const ZhenYingBiWuVo* OwnBout(const ZhenYingModel& m) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return nullptr;
    // Bouts are matched by role name. For a player in more than one, list order decides, which is
    // highest rank first once the finals board has sorted the model.
    const std::string& me = pool->roleVo.roleName;
    for (const auto& b : m.biwuList)
        if (b->roleName1 == me || b->roleName2 == me) return b.get();
    return nullptr;
}
} // namespace

int64_t ZhenYingZhanJueZhanMainPanel::GetYaZhuTime(int32_t rank, int32_t type) {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    // Without a model the start counts as 0, which puts the whole schedule in the past and so
    // makes InBetWindow false.
    return GetYaZhuTime(m ? m->zhenYingData.startTime : 0, rank, type);
}

int64_t ZhenYingZhanJueZhanMainPanel::GetYaZhuTime(int64_t s, int32_t rank, int32_t type) {
    const Evening& e = EveningOf(rank);
    switch (type) {
    case 1: return s + e.open;
    case 2: return s + e.close;
    case 3: return s + e.start;
    // Rank 22 belongs to the evening that begins with 24, so it starts (24 - 22) * 300000 = 600000
    // ms, or 10 minutes, after the first bout.
    case 4: return s + e.start + int64_t(e.firstRank - rank) * kBoutMs;
    default: return 0;
    }
}

bool ZhenYingZhanJueZhanMainPanel::InBetWindow(int32_t rank, int64_t now) {
    return GetYaZhuTime(rank, 1) < now && now < GetYaZhuTime(rank, 2);
}

void ZhenYingZhanJueZhanMainPanel::Fields(plat::FieldVisitor& v) {
    ZhenYingZhanPanel::Fields(v);
    v.Field("btnBuZhen", btnBuZhen);
    v.Field("btnStart", btnStart);
    v.Field("battlePoint", battlePoint);
    v.Field("shopPoint", shopPoint);
}

void ZhenYingZhanJueZhanMainPanel::Start() {
    ZhenYingZhanPanel::Start();
    listeners_.Add(ZhenYingModel::kPdBiWu, RefCallback<ZhenYingZhanJueZhanMainPanel>(this, &ZhenYingZhanJueZhanMainPanel::ShowBiWu));
    ZhenYingBiWuPacket all(ZhenYingBiWuPacket::GETALLDATA);
    ScreenKit::Send(all);
    for (plat::GameObject* b : {btnBuZhen.Get(), btnStart.Get()})
        if (b) BindClick(b, "BtnClick", &ZhenYingZhanJueZhanMainPanel::BtnClick);
    ShowBiWu();
    ShowRank();
}

void ZhenYingZhanJueZhanMainPanel::OnDestroyed() {
    // The line-up opened from here does not outlive its hub.
    ScreenKit::Close(PANEL_ID::ZhenYingZhanBuZhenPanel);
    ZhenYingZhanPanel::OnDestroyed();
}

void ZhenYingZhanJueZhanMainPanel::Update() {
    ZhenYingZhanPanel::Update();
    // The fight hour by UTC+8 on the finals evenings, as the main screen's camp-war dot marks it.
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    const int day = m ? m->zhenYingData.day : 0;
    const bool hour = MyDateTime(DataPool::ServerNow() / 1000, 8).Hour() == 20;
    ScreenKit::Show(battlePoint, betOpen_ || (day >= 6 && day <= 8 && hour));
}

void ZhenYingZhanJueZhanMainPanel::ShowBiWu(const EventParam&) {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return;
    plat::GameObject* lineUp = btnBuZhen.Get();
    AITool::SetImgGrey(lineUp, true);
    if (OwnBout(*m)) AITool::SetImgGrey(lineUp, false);
    const int64_t now = DataPool::ServerNow();
    betOpen_ = false;
    for (const auto& b : m->biwuList)
        if (InBetWindow(b->rank, now) && b->ya1 == 0 && b->ya2 == 0) betOpen_ = true;
    ScreenKit::Show(battlePoint, betOpen_);
}

void ZhenYingZhanJueZhanMainPanel::ShowRank(const EventParam& e) {
    ZhenYingZhanPanel::ShowRank(e);
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return;
    // Without baoming no rank is looked up. With it but without an own rank entry, the label keeps
    // what the base class left there.
    if (!m->zhenYingData.baoming) return ScreenKit::Text(txtRank, "未上榜");
    const DataPool* pool = DataPool::instance;
    const RankModel* ranks = pool ? pool->rankModel.get() : nullptr;
    if (ranks && ranks->meRank) ScreenKit::Text(txtRank, std::to_string(ranks->meRank->rank));
}

bool ZhenYingZhanJueZhanMainPanel::ShopAffordable() const {
    const DataPool* pool = DataPool::instance;
    const StaticDataPool* t = StaticDataPool::instance;
    const ShopDataVo* shop = pool ? pool->shopDataVo.get() : nullptr;
    if (!shop || !t || !t->staticShopPool) return false;
    for (const auto* list : {&shop->zyShop, &shop->zyYouXianShop})
        for (int32_t id : *list) {
            const StaticShopVo* row = t->staticShopPool->GetStaticDataVo(id);
            // The player needs purchases left as well as the price: a row with maxNum 3 and 3
            // already bought is skipped however much the player holds.
            if (row && row->maxNum - shop->HadBuyNum(row->recordId) > 0 && pool->roleVo.zhengying >= row->costValue)
                return true;
        }
    return false;
}

void ZhenYingZhanJueZhanMainPanel::ShowRoleVo(const EventParam& e) {
    ZhenYingZhanPanel::ShowRoleVo(e);
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    ScreenKit::Show(shopPoint, m && m->zhenYingData.day == 9 && ShopAffordable());
}

void ZhenYingZhanJueZhanMainPanel::BtnClick(plat::GameObject* btn) {
    ZhenYingZhanPanel::BtnClick(btn);
    if (!btn) return;
    if (btn == btnStart.Get()) {
        ScreenKit::Open(PANEL_ID::ZhenYingZhanJueZhanPanel);
        return;
    }
    if (btn != btnBuZhen.Get()) return;
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    const ZhenYingBiWuVo* own = m ? OwnBout(*m) : nullptr;
    if (!own) return ScreenKit::Tip("进入决赛才可以调整阵容");
    // The line-up locks when bets open on the player's own bout: rank 24 can still change it
    // during the first evening, rank 41 cannot.
    if (GetYaZhuTime(own->rank, 1) < DataPool::ServerNow()) return ScreenKit::Tip("赛事支持已经开始，不可调整阵容");
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhenYingZhanBuZhenPanel);
    if (auto* lineUp = go ? go->GetComponent<ZhenYingZhanBuZhenPanel>() : nullptr) lineUp->PlayTween(78);
}
