/*
 * Runs the bet popup of one bout and works out the finals schedule from the bout number. Create
 * stores the number, offers the stakes and asks for the bout; the model's bout event then runs
 * Show, which draws from the model's current record. A support click passes the checks in Support,
 * and Bet sends the stake and notes it in pending_. The next Show that finds a stake on the bout
 * announces it, while a generic result for the same request id drops the note.
 */
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hero/view/HeroIcon.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UITexture.h"
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"
#include "pvp/planewar/model/WeiMianZhanBiWuVo.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanHeroIcons.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticWeiMianZhanYaZhuPool.h"
#include "ui/text/AITool.h"
#include "ui/widgets/SelectGroup.h"

namespace {
const char* kTrade = "位面战押注";

// An unknown hero leaves the texture as it was.
void Head(const plat::Ref<plat::UITexture>& tex, int32_t templateId) {
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(templateId)) ScreenKit::HeroIcon(tex, h->icon);
}
} // namespace

int WeiMianZhanYaZhuPanel::lastChoose = 0;

// Without a model the time is 0 for every type, which WindowOpen reads as closed.
int64_t WeiMianZhanYaZhuPanel::GetYaZhuTime(int32_t rank, int32_t type) {
    const DataPool* pool = DataPool::instance;
    return pool && pool->weiMianZhanModel ? GetYaZhuTime(*pool->weiMianZhanModel, rank, type) : 0;
}

// Bouts are played from the highest number down, 32 to 27 on evening 1 and 5 and below on evening
// 6. Bout 29 falls in evening 1 with first = 32, so type 4 gives that evening's start plus 3 times
// juezhanDuration, and type 1 gives the start minus yazhuDuration. All bouts of an evening
// therefore share one bet window, which closes when the evening starts.
int64_t WeiMianZhanYaZhuPanel::GetYaZhuTime(const WeiMianZhanModel& m, int32_t rank, int32_t type) {
    // The evening of the bout and its first (highest) bout number.
    int evening = 6, first = 5;
    // The tests run from the top down, so each needs just its lower limit; reordering them would
    // put high bouts into a later evening.
    if (rank >= 27) evening = 1, first = 32;
    else if (rank >= 21) evening = 2, first = 26;
    else if (rank >= 16) evening = 3, first = 20;
    else if (rank >= 11) evening = 4, first = 15;
    else if (rank >= 6) evening = 5, first = 10;
    const int64_t start = m.day1Time + m.EveningStart(evening);
    switch (type) {
    case 1: return start - m.yazhuDuration;
    case 2:
    case 3: return start;
    // The highest bout of the evening has offset 0 and starts with it; each lower number starts
    // one juezhanDuration later.
    case 4: return start + m.juezhanDuration * (first - rank);
    default: return 0;
    }
}

void WeiMianZhanYaZhuPanel::Fields(plat::FieldVisitor& v) {
    YaZhuPanelBase::Fields(v);
    squads.Fields(v);
    v.Field("btnSupport0", btnSupport0);
    v.Field("btnSupport1", btnSupport1);
    v.Field("txtSupport0", txtSupport0);
    v.Field("txtSupport1", txtSupport1);
    v.Field("spriteLst", spriteLst);
}

// Sides count from 1 but the button fields from 0: side 1 is btnSupport0, any other value
// btnSupport1.
plat::GameObject* WeiMianZhanYaZhuPanel::SupportButton(int side) const {
    plat::UISprite* s = (side == 1 ? btnSupport0 : btnSupport1).Get();
    return s ? s->gameObject() : nullptr;
}

WeiMianZhanBiWuVo* WeiMianZhanYaZhuPanel::Bout() const {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    return m ? m->GetBiWuVo(rank) : nullptr;
}

// Both ends are exclusive, so a bet at the exact opening or closing time is refused. When both
// times are 0 no moment can fit between them.
bool WeiMianZhanYaZhuPanel::WindowOpen() const {
    const int64_t now = DataPool::ServerNow();
    return GetYaZhuTime(rank, 1) < now && now < GetYaZhuTime(rank, 2);
}

void WeiMianZhanYaZhuPanel::Create(int32_t bout) {
    Dispatch("Create", [&] {
        rank = bout;
        const StaticDataPool* t = StaticDataPool::instance;
        staticWeiMianZhanYaZhuVo =
            t && t->staticWeiMianZhanYaZhuPool ? t->staticWeiMianZhanYaZhuPool->GetStaticDataVo(rank) : nullptr;
        // The stakes come from the static row and can be offered at once; the teams and names wait
        // for the answer to the request below.
        if (staticWeiMianZhanYaZhuVo) OfferStakes(*staticWeiMianZhanYaZhuVo, lastChoose);
        WeiMianZhanBiWuPacket ask;
        ask.operate = WeiMianZhanBiWuPacket::GETONEDATA;
        ask.rank = rank;
        ScreenKit::Send(ask);
    });
}

void WeiMianZhanYaZhuPanel::Start() {
    BasePanel::Start();
    for (const auto* list : squads.Lists()) WeiMianZhanHeroIcons::HookDetail(*list);
    BindSupport();
    listeners_.Add(WeiMianZhanModel::kPdBiWu, RefCallback(this, &WeiMianZhanYaZhuPanel::Show));
    // A refused bet is answered by the generic result: the bet waits no longer.
    plat::Ref<WeiMianZhanYaZhuPanel> self(this);
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Keyed(this, 1, [self](const EventParam&) {
        const DataPool* pool = DataPool::instance;
        WeiMianZhanYaZhuPanel* p = self.Get();
        // Matching the request id keeps results of other requests from dropping a waiting bet. The
        // packet is built just to read that id, 301.
        if (p && pool && pool->tipData.requestId == WeiMianZhanBiWuPacket().pktId) p->pending_ = Pending();
    }));
    if (SelectGroup* g = radioGroup.Get())
        g->callBack = CallBackFunctionWithInt(this, &WeiMianZhanYaZhuPanel::radioChangeHandler);
}

// lastChoose is static, so the choice carries over to the next bout's popup, where Create hands it
// to OfferStakes.
void WeiMianZhanYaZhuPanel::radioChangeHandler(int stake) { lastChoose = PositionOf(stake, lastChoose); }

void WeiMianZhanYaZhuPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        const StaticWeiMianZhanYaZhuVo* row = staticWeiMianZhanYaZhuVo;
        const WeiMianZhanBiWuVo* vo = Bout();
        // The event can come before this bout is in the model; nothing is drawn until both the
        // price row and the record are there.
        if (!row || !vo) return;
        // Any other yaZhuType leaves the currency sprites as they are.
        const char* currency = row->yaZhuType == kXueJing ? "zhandou (10)" : row->yaZhuType == kRmb ? "zhandou (8)" : nullptr;
        if (currency)
            for (const auto& ref : spriteLst)
                if (plat::UISprite* s = ref.Get()) {
                    s->SetSpriteName(currency);
                    // Sizes the sprite to the image just set, so it has to follow SetSpriteName.
                    s->MakePixelPerfect();
                }
        StartCountDown(GetYaZhuTime(rank, 1), GetYaZhuTime(rank, 2));
        using Icons = WeiMianZhanHeroIcons;
        Icons::Fill(squads.heroIconLst1a, vo->dw11, vo->dwx11, vo->dwj11);
        Icons::Fill(squads.heroIconLst1b, vo->dw12, vo->dwx12, vo->dwj12);
        Icons::Fill(squads.heroIconLst1c, vo->dw13, vo->dwx13, vo->dwj13);
        Icons::Fill(squads.heroIconLst2a, vo->dw21, vo->dwx21, vo->dwj21);
        Icons::Fill(squads.heroIconLst2b, vo->dw22, vo->dwx22, vo->dwj22);
        Icons::Fill(squads.heroIconLst2c, vo->dw23, vo->dwx23, vo->dwj23);
        Head(icon0, vo->templateId1);
        Head(icon1, vo->templateId2);
        squads.ShowPowers({vo->zl11, vo->zl12, vo->zl13, vo->zl21, vo->zl22, vo->zl23});
        ScreenKit::Text(txtName0, vo->roleId1.empty() ? "当前轮空" : vo->roleName1);
        ScreenKit::Text(txtName1, vo->roleId2.empty() ? "当前轮空" : vo->roleName2);
        ShowSupport(*vo);
        ShowPrices();
        // A non-zero ya1 or ya2 shows that the bet has reached the bout. The note is copied and
        // cleared before the tip and the report, so a later redraw does not announce the same bet
        // again.
        if (pending_.side != 0 && (vo->ya1 != 0 || vo->ya2 != 0)) {
            const Pending done = pending_;
            pending_ = Pending();
            ScreenKit::Tip("支持" + done.name + "成功！");
            if (done.report) ReportStake(kTrade, row->yaZhuType, done.stake, done.balance);
        }
    });
}

// The buttons are open for choice only inside the window and with no stake yet; otherwise
// ShowBacked draws the side that was backed. With ya1 = 0 and ya2 = 50 the first label reads 支持
// and the second 已支持. Should both be set, the second side counts and the first is not marked.
void WeiMianZhanYaZhuPanel::ShowSupport(const WeiMianZhanBiWuVo& vo) {
    const int32_t stake = vo.ya2 != 0 ? vo.ya2 : vo.ya1;
    if (WindowOpen() && stake == 0) {
        EnableStakes(true);
        // A side with no role id is a bye, and its button is tinted apart from the other.
        TintSupport(1, vo.roleId1.empty());
        TintSupport(2, vo.roleId2.empty());
    } else {
        ShowBacked(vo.ya1, vo.ya2);
    }
    ScreenKit::Text(txtSupport0, vo.ya1 != 0 && vo.ya2 == 0 ? "已支持" : "支持");
    ScreenKit::Text(txtSupport1, vo.ya2 != 0 ? "已支持" : "支持");
}

// Drops the part of a second and treats negative time as 0. For example 90061000 ms is 90061 s,
// which gives 25 hours, 1 minute and 1 second, shown as 25:01:01.
std::string WeiMianZhanYaZhuPanel::CountDown(int64_t ms) {
    const int64_t s = ms < 0 ? 0 : ms / 1000;
    // Whole hours: a window of more than a day must not read as a few hours.
    return AITool::SetNumTo2Lenth(int(s / 3600)) + ":" + AITool::SetNumTo2Lenth(int(s / 60 % 60)) + ":" +
           AITool::SetNumTo2Lenth(int(s % 60));
}

void WeiMianZhanYaZhuPanel::Support(int side) {
    Dispatch("Support", [&] {
        const WeiMianZhanBiWuVo* vo = Bout();
        const StaticWeiMianZhanYaZhuVo* row = staticWeiMianZhanYaZhuVo;
        if (!vo) return;
        const bool open = WindowOpen();
        const bool bye = (side == 1 ? vo->roleId1 : vo->roleId2).empty();
        // The order of the checks decides the tip when the window is closed and the side is a bye:
        // side 1 reports the closed window, side 2 the bye.
        if (side == 1 && !open) return ScreenKit::Tip("不在支持时间内");
        if (bye) return ScreenKit::Tip("当前轮空");
        if (!open) return ScreenKit::Tip("不在支持时间内");
        AskToBack(side, vo->ya1, vo->ya2, row ? row->yaZhuType : 0, side == 1 ? vo->roleName1 : vo->roleName2);
    }, plat::ScriptArg(side));
}

// Looks the bout up again instead of taking it from Support, since the model's list may have been
// replaced in between. The packet names the backed side by role id, not by side number.
void WeiMianZhanYaZhuPanel::Bet(int side, int32_t stake) {
    const WeiMianZhanBiWuVo* vo = Bout();
    if (!vo) return;
    WeiMianZhanBiWuPacket bet;
    bet.operate = WeiMianZhanBiWuPacket::XIAZHU;
    bet.rank = rank;
    bet.rmb = stake;
    bet.roleId = side == 1 ? vo->roleId1 : vo->roleId2;
    ScreenKit::Send(bet);
    const StaticWeiMianZhanYaZhuVo* row = staticWeiMianZhanYaZhuVo;
    const int type = row ? row->yaZhuType : 0;
    // The balance after the bet is worked out here for the later report: a balance of 500 and a
    // stake of 100 note 400. Side is never 0 for a real bet, as 0 marks that nothing is waiting.
    pending_ = {side, stake, Balance(type) - stake, side == 1 ? vo->roleName1 : vo->roleName2, type == kXueJing || type == kRmb};
}
