// The exchange area of the quiz screen: currencies for further attempts.
#include <any>
#include <vector>

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hub/bag/PackageModel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "social/SocialUi.h"
#include "social/quiz/BuyDaTiTimePanel.h"
#include "social/quiz/DaTiModel.h"
#include "social/quiz/DaTiPacket.h"
#include "social/quiz/DaTiPanel.h"
#include "social/quiz/YaoCaoChoosePanel.h"
#include "startup/config/StaticDaTiPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Gives null while the static data or its quiz part is absent. Callers must test the result and do
// without prices in that case.
const StaticDaTiVo* Settings() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticDaTiPool ? t->staticDaTiPool->GetStaticDataVo() : nullptr;
}

} // namespace

// Pairs one slot's price from the settings with what the player holds at this moment, so two calls
// can differ once the balance moves. Missing data or a slot outside 0 to 4 gives an all-zero
// Exchange with an empty tip.
DaTiPanel::Exchange DaTiPanel::ExchangeOf(int k) const {
    const DataPool* pool = DataPool::instance;
    const StaticDaTiVo* row = Settings();
    if (!pool || !row) return {};
    const RoleVo& role = pool->roleVo;
    switch (k) {
    // The braces fill Exchange by position: type, itemId, price, owned, shortTip. The type is the
    // number sent in the request, not the icon's reward type: slot 1 sends 3 but draws icon 26,
    // and the herb slot sends 2 but draws icon 5.
    case 0: return {1, 0, row->goldNum, role.gold, "金币不足"};
    case 1: return {3, 0, row->wujinbiNum, role.wujingbi, "无尽币不足"};
    case 2: return {4, 0, row->jingjibiNum, role.rongyu, "竞技币不足"};
    case 3: return {5, 0, row->jiBanNum, role.jiban, "羁绊不足"};
    case 4: {
        // Without uiData the first herb of the list, 4000001, is used.
        const int32_t herb = pool->uiData ? pool->uiData->datiSelectYaoCao : YaoCaoChoosePanel::kHerbs[0];
        return {2, herb, row->caoyaoNum, YaoCaoChoosePanel::BagCount(herb), "药草不足"};
    }
    default: return {};
    }
}

// Recomputes the five flags that ExchangeClick later tests, so it has to run again whenever a
// balance, a price or the chosen herb changes.
void DaTiPanel::RefreshExchange(const EventParam&) {
    Dispatch("RefreshExchange", [&] {
        // Price icons: reward type 1 gold, 26 endless coins, 4 arena coins, 18 bond, 5 an item.
        static constexpr int32_t kIconTypes[kExchanges] = {1, 26, 4, 18, 5};
        // Slot order must match ExchangeOf, kIconTypes and the same table in ExchangeClick, as k
        // indexes them all.
        bool* flags[kExchanges] = {&enoughGold, &enoughWujinbi, &enoughJingjibi, &enoughJiBan, &enoughCaoyao};
        for (int k = 0; k < kExchanges; ++k) {
            const Exchange e = ExchangeOf(k);
            // A herb the bag does not hold is short even at a price of 0.
            *flags[k] = e.owned >= e.price && !(k == 4 && e.owned == 0);
            // The flag above is set even when the slot has no icon, so a missing widget does not
            // block the exchange.
            DropItem* icon = size_t(k) < drops.size() ? drops[k].Get() : nullptr;
            if (!icon) continue;
            // The icon text is type, item and amount: herb 4000002 at a price of 20 becomes
            // "5|4000002|20", and endless coins at 20 become "26|0|20".
            icon->Create(std::to_string(kIconTypes[k]) + "|" + std::to_string(e.itemId) + "|" + std::to_string(e.price), false);
            if (plat::UILabel* num = icon->txtNum.Get()) num->SetColor(AITool::GetRareColor(*flags[k] ? 1 : 6));
        }
        if (const DataPool* pool = DataPool::instance) {
            const RoleVo& role = pool->roleVo;
            ScreenKit::Text(txtJiBan, std::to_string(role.jiban));
            ScreenKit::Text(txtLaXiangBi, std::to_string(role.laxiangbi));
            ScreenKit::Text(txtWuJinBi, std::to_string(role.wujingbi));
            ScreenKit::Text(txtJingJiBi, std::to_string(role.rongyu));
            ScreenKit::Text(txtJinBi, GoldText(role.gold));
        }
        CloseOutsideWindow();
    });
}

// Keeps exchangeOff_ and the colliders in step. The flag is what ExchangeClick tests, so a slot
// without a collider is blocked as well.
void DaTiPanel::SetExchangeTargets(bool on) {
    exchangeOff_ = !on;
    for (const auto& g : groupDrops)
        if (auto* c = g ? g->GetComponent<plat::BoxCollider>() : nullptr) c->SetEnabled(on);
}

// Sends nothing itself: it works out the largest count the player can ask for and opens the count
// dialog, which calls SeriesChangeConfirm back.
void DaTiPanel::ExchangeClick(int k) {
    const DaTiModel* m = DataPool::instance ? DataPool::instance->datiModel.get() : nullptr;
    const StaticDaTiVo* row = Settings();
    // Sent exchanges wait for the server's count before another can be asked.
    if (!m || !row || exchangeOff_) return;
    if (m->buyTimes >= row->buyTime) return ScreenKit::Tip("兑换次数不足");
    const bool* flags[kExchanges] = {&enoughGold, &enoughWujinbi, &enoughJingjibi, &enoughJiBan, &enoughCaoyao};
    if (!*flags[k]) return ScreenKit::Tip(ExchangeOf(k).shortTip);
    // Reads the balance again, because the flag dates from the last RefreshExchange. If the
    // holding has dropped below one price since then, the count below comes out under 1 and the
    // click ends there.
    const Exchange e = ExchangeOf(k);
    // The price is the divisor below, and a price of 0 can pass the flag test, so it has to stop
    // here.
    if (e.price <= 0) {
        plat::Log::Error("quiz exchange " + std::to_string(e.type) + ": the settings give a price of " + std::to_string(e.price));
        return;
    }
    const int64_t left = int64_t(row->buyTime) - m->buyTimes;
    // With 250 owned at a price of 100, two attempts are affordable; with buyTime 5 and buyTimes 4
    // only one is left, so the dialog offers 1.
    const int64_t most = std::min<int64_t>(e.owned / e.price, left);
    if (most < 1) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::BuyDaTiTimePanel);
    auto* dialog = go ? go->GetComponent<BuyDaTiTimePanel>() : nullptr;
    if (!dialog) return;
    // The list has the order that ReadList takes apart: type, herb, count, with the count still 0
    // here.
    dialog->CreateConfirm(e.price, RefCallback(this, &DaTiPanel::SeriesChangeConfirm), int32_t(most), {e.type, e.itemId, 0},
                          e.itemId);
}

namespace {

// (type, herb, count) from the dialog; false for anything else.
bool ReadList(const EventParam& list, int32_t& type, int32_t& herb, int32_t& count) {
    // The pointer form of any_cast gives null on another type instead of throwing, so an empty or
    // foreign parameter ends as false.
    const auto* v = std::any_cast<std::vector<int32_t>>(&list);
    if (!v || v->size() < 3) return false;
    type = (*v)[0];
    herb = (*v)[1];
    count = (*v)[2];
    return true;
}

} // namespace

void DaTiPanel::SeriesChangeConfirm(const EventParam& list) {
    int32_t type = 0, herb = 0, count = 0;
    if (!ReadList(list, type, herb, count)) return;
    const DaTiModel* m = DataPool::instance ? DataPool::instance->datiModel.get() : nullptr;
    // Noted before the requests go out, so the later comparison starts from the count without
    // them.
    if (m) sentAtBuyTimes_ = m->buyTimes;
    // Each packet buys one attempt and carries no count: a count of 3 sends three equal packets.
    for (int32_t i = 0; i < count; ++i) {
        DaTiPacket pkt(DaTiPacket::OPERATE_DUIHUAN, type, herb);
        ScreenKit::Send(pkt);
    }
    // From here ExchangeClick refuses further taps until the targets are switched on again.
    SetExchangeTargets(false);
}

void DaTiPanel::OnChangeConfirm(const EventParam& list) {
    int32_t type = 0, herb = 0, count = 0;
    // All three values must be present, although only type and herb go into the packet.
    if (!ReadList(list, type, herb, count)) return;
    const DaTiModel* m = DataPool::instance ? DataPool::instance->datiModel.get() : nullptr;
    if (m) sentAtBuyTimes_ = m->buyTimes;
    DaTiPacket pkt(DaTiPacket::OPERATE_DUIHUAN, type, herb);
    ScreenKit::Send(pkt);
    SetExchangeTargets(false);
}

void DaTiPanel::OpenHerbChoice() {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::YaoCaoChoosePanel);
    auto* choice = go ? go->GetComponent<YaoCaoChoosePanel>() : nullptr;
    if (!choice) return;
    // The chooser keeps the callback and runs it on a later tap, so it reaches this panel through
    // a Ref and skips the refresh when that gives null.
    plat::Ref<DaTiPanel> self(this);
    choice->Create([self](int32_t itemId) {
        // The herb is stored before the refresh, because RefreshExchange reads it back through
        // ExchangeOf for the price icon and the bag count.
        if (DataPool::instance && DataPool::instance->uiData) DataPool::instance->uiData->datiSelectYaoCao = itemId;
        if (DaTiPanel* p = self.Get()) p->RefreshExchange();
        ScreenKit::Close(PANEL_ID::YaoCaoChoosePanel);
    });
}
