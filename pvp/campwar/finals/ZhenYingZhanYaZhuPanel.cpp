/*
 * Runs the bet popup of one bout, known here by its number. Create finds the stake row and asks
 * for the bout; kPdBiWu then makes Show redraw from the model's current record. A support tap
 * passes through Support, which checks the bet window, to the base's AskToBack. Bet sends the
 * stake and notes it in pending_, and a later Show that finds the bout backed reports the spend.
 */
#include "pvp/campwar/finals/ZhenYingZhanYaZhuPanel.h"

#include "core/DataPool.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "pvp/arena/knockout/XueZhanUi.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanMainPanel.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticZhenYingZhanYaZhuPool.h"
#include "ui/widgets/SelectGroup.h"

namespace {
const char* kTrade = "阵营战押注";

// Runs over the icons, not the ids, so every icon is set: with 6 icons and 4 ids the last two get
// 0, and surplus ids are ignored.
void Squad(const std::vector<plat::Ref<HeroIcon>>& icons, const std::vector<int32_t>& ids, const std::vector<int32_t>& awakened) {
    for (size_t k = 0; k < icons.size(); ++k) XueZhanUi::ShowHero(icons[k].Get(), k < ids.size() ? ids[k] : 0, awakened);
}
} // namespace

int ZhenYingZhanYaZhuPanel::lastChoose = 0;

void ZhenYingZhanYaZhuPanel::Fields(plat::FieldVisitor& v) {
    YaZhuPanelBase::Fields(v);
    squads.Fields(v);
    v.Field("heroStar1", heroStar1);
    v.Field("heroStar2", heroStar2);
    v.Field("btnSupport0", btnSupport0);
    v.Field("btnSupport1", btnSupport1);
    v.Field("spriteLst", spriteLst);
}

// Sides count from 1 while the button names count from 0: side 1 is btnSupport0, and any other
// value gives btnSupport1.
plat::GameObject* ZhenYingZhanYaZhuPanel::SupportButton(int side) const {
    plat::UISprite* s = (side == 1 ? btnSupport0 : btnSupport1).Get();
    return s ? s->gameObject() : nullptr;
}

// Null without a model, so callers test the result before each use.
ZhenYingBiWuVo* ZhenYingZhanYaZhuPanel::Bout() const {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    return m ? m->GetBiWuVo(rank) : nullptr;
}

bool ZhenYingZhanYaZhuPanel::WindowOpen() const { return ZhenYingZhanJueZhanMainPanel::InBetWindow(rank, DataPool::ServerNow()); }

void ZhenYingZhanYaZhuPanel::Start() {
    BasePanel::Start();
    BindSupport();
    listeners_.Add(ZhenYingModel::kPdBiWu, RefCallback(this, &ZhenYingZhanYaZhuPanel::Show));
    if (SelectGroup* g = radioGroup.Get()) g->callBack = CallBackFunctionWithInt(this, &ZhenYingZhanYaZhuPanel::radioChangeHandler);
}

// Only the number is kept from the bout passed in. This draws just the stakes; the players, squads
// and countdown wait for Show.
void ZhenYingZhanYaZhuPanel::Create(const ZhenYingBiWuVo& bout) {
    Dispatch("Create", [&] {
        rank = bout.rank;
        const StaticDataPool* t = StaticDataPool::instance;
        staticZhenYingZhanYaZhuVo =
            t && t->staticZhenYingZhanYaZhuPool ? t->staticZhenYingZhanYaZhuPool->GetStaticDataVo(rank) : nullptr;
        if (staticZhenYingZhanYaZhuVo) {
            OfferStakes(*staticZhenYingZhanYaZhuVo, lastChoose);
        } else {
            plat::Log::Error("ZhenYingZhanYaZhuPanel: no stake row for bout " + std::to_string(rank));
        }
        ZhenYingBiWuPacket ask(ZhenYingBiWuPacket::GETONEDATA);
        ask.rank = rank;
        ScreenKit::Send(ask);
    });
}

// The choice is static, so the next popup's Create passes it to OfferStakes again.
void ZhenYingZhanYaZhuPanel::radioChangeHandler(int value) { lastChoose = PositionOf(value, lastChoose); }

void ZhenYingZhanYaZhuPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        const StaticZhenYingZhanYaZhuVo* row = staticZhenYingZhanYaZhuVo;
        const ZhenYingBiWuVo* vo = Bout();
        // Both the stake row and the bout are needed; without either, the popup keeps what it
        // already shows.
        if (!row || !vo) return;
        resourceType = row->yaZhuType;
        // A type that is neither currency gives null, and the icons then stay as they are.
        const char* currency = resourceType == kXueJing ? "xiaoxuejing" : resourceType == kRmb ? "xiaozhuanshi" : nullptr;
        if (currency)
            for (const auto& icon : spriteLst) ScreenKit::PublicIcon(icon, currency);
        if (HeroStarComponent* star = heroStar1.Get()) star->Create(vo->zhuanshen1);
        if (HeroStarComponent* star = heroStar2.Get()) star->Create(vo->zhuanshen2);
        StartCountDown(ZhenYingZhanJueZhanMainPanel::GetYaZhuTime(rank, 1), ZhenYingZhanJueZhanMainPanel::GetYaZhuTime(rank, 2));
        // One jx list per player serves all three of that player's squads.
        Squad(squads.heroIconLst1a, vo->dw11, vo->jx1);
        Squad(squads.heroIconLst1b, vo->dw12, vo->jx1);
        Squad(squads.heroIconLst1c, vo->dw13, vo->jx1);
        Squad(squads.heroIconLst2a, vo->dw21, vo->jx2);
        Squad(squads.heroIconLst2b, vo->dw22, vo->jx2);
        Squad(squads.heroIconLst2c, vo->dw23, vo->jx2);
        ZhenYingZhanUi::HeroHead(icon0.Get(), vo->templateId1);
        ZhenYingZhanUi::HeroHead(icon1.Get(), vo->templateId2);
        squads.ShowPowers({vo->zl11, vo->zl12, vo->zl13, vo->zl21, vo->zl22, vo->zl23});
        ScreenKit::Text(txtName0, vo->roleName1);
        ScreenKit::Text(txtName1, vo->roleName2);
        ShowSupport(*vo);
        ShowPrices();
        // resourceType was set from the stake row above, so the report names this bout's currency.
        // A stake on either side is enough to count the pending bet as taken.
        if (pending_.stake != 0 && (vo->ya1 != 0 || vo->ya2 != 0)) ReportSpend();
    });
}

void ZhenYingZhanYaZhuPanel::ShowSupport(const ZhenYingBiWuVo& vo) {
    // A bout counts as backed once either side carries a stake; the bet window matters only while
    // neither does.
    if (vo.ya1 == 0 && vo.ya2 == 0) ShowUnbacked(WindowOpen());
    else ShowBacked(vo.ya1, vo.ya2);
}

void ZhenYingZhanYaZhuPanel::Support(int side) {
    Dispatch("Support", [&] {
        const ZhenYingBiWuVo* vo = Bout();
        // Tested again at the tap, since the buttons may have been drawn while the window was
        // still open.
        if (!vo || !WindowOpen()) return ScreenKit::Tip("不在支持时间内");
        const int type = staticZhenYingZhanYaZhuVo ? staticZhenYingZhanYaZhuVo->yaZhuType : 0;
        AskToBack(side, vo->ya1, vo->ya2, type, side == 1 ? vo->roleName1 : vo->roleName2);
    }, plat::ScriptArg(side));
}

void ZhenYingZhanYaZhuPanel::Bet(int side, int32_t stake) {
    const ZhenYingBiWuVo* vo = Bout();
    if (!vo) return;
    ZhenYingBiWuPacket bet(ZhenYingBiWuPacket::XIAZHU);
    bet.rank = rank;
    // The stake travels in this field for both currencies; the packet does not name the type.
    bet.rmb = stake;
    bet.roleId = side == 1 ? vo->roleId1 : vo->roleId2;
    ScreenKit::Send(bet);
    const int type = staticZhenYingZhanYaZhuVo ? staticZhenYingZhanYaZhuVo->yaZhuType : 0;
    // The bet has already gone out here; with another currency or no DataPool there is just no
    // spend to report later.
    if ((type != kXueJing && type != kRmb) || !DataPool::instance) return;
    // The balance is worked out now, from what the client holds when betting: 500 with a stake of
    // 100 is kept as {100, 400}.
    pending_ = {stake, Balance(type) - stake};
}

void ZhenYingZhanYaZhuPanel::ReportSpend() {
    // Copied and cleared before reporting, so a further Show finds stake 0 and cannot report the
    // same bet twice.
    const Pending done = pending_;
    pending_ = Pending();
    ReportStake(kTrade, resourceType, done.stake, done.balance);
}
