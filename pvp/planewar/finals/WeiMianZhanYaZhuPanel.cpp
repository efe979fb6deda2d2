#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hero/view/HeroIcon.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"
#include "pvp/planewar/model/WeiMianZhanBiWuVo.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanHeroIcons.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticWeiMianZhanYaZhuPool.h"
#include "ui/text/AITool.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

namespace {
constexpr int kXueJing = 19, kRmb = 3;
const char* kTrade = "位面战押注";

void Head(const plat::Ref<plat::UITexture>& tex, int32_t templateId) {
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(templateId)) ScreenKit::HeroIcon(tex, h->icon);
}

void Tint(const plat::Ref<plat::UISprite>& button, bool black) {
    if (plat::UISprite* s = button.Get()) AITool::SetImgGrey(s->gameObject(), black);
}
} // namespace

int WeiMianZhanYaZhuPanel::lastChoose = 0;

int64_t WeiMianZhanYaZhuPanel::GetYaZhuTime(int32_t rank, int32_t type) {
    const DataPool* pool = DataPool::instance;
    return pool && pool->weiMianZhanModel ? GetYaZhuTime(*pool->weiMianZhanModel, rank, type) : 0;
}

int64_t WeiMianZhanYaZhuPanel::GetYaZhuTime(const WeiMianZhanModel& m, int32_t rank, int32_t type) {
    // The evening of the bout and its first (highest) bout number.
    int evening = 6, first = 5;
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
    case 4: return start + m.juezhanDuration * (first - rank);
    default: return 0;
    }
}

void WeiMianZhanYaZhuPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("icon0", icon0);
    v.Field("icon1", icon1);
    v.Field("txtName0", txtName0);
    v.Field("txtName1", txtName1);
    v.Field("txtZhanLi1a", txtZhanLi1a);
    v.Field("txtZhanLi1b", txtZhanLi1b);
    v.Field("txtZhanLi1c", txtZhanLi1c);
    v.Field("txtZhanLi2a", txtZhanLi2a);
    v.Field("txtZhanLi2b", txtZhanLi2b);
    v.Field("txtZhanLi2c", txtZhanLi2c);
    v.Field("heroIconLst1a", heroIconLst1a);
    v.Field("heroIconLst1b", heroIconLst1b);
    v.Field("heroIconLst1c", heroIconLst1c);
    v.Field("heroIconLst2a", heroIconLst2a);
    v.Field("heroIconLst2b", heroIconLst2b);
    v.Field("heroIconLst2c", heroIconLst2c);
    v.Field("btnSupport0", btnSupport0);
    v.Field("btnSupport1", btnSupport1);
    v.Field("txtSupport0", txtSupport0);
    v.Field("txtSupport1", txtSupport1);
    v.Field("radioGroup", radioGroup);
    v.Field("s0", s0);
    v.Field("s1", s1);
    v.Field("s2", s2);
    v.Field("txtPrice0", txtPrice0);
    v.Field("txtPrice1", txtPrice1);
    v.Field("txtPrice2", txtPrice2);
    v.Field("txtCountDown", txtCountDown);
    v.Field("imgTimeBg", imgTimeBg);
    v.Field("spriteLst", spriteLst);
}

int32_t WeiMianZhanYaZhuPanel::Price(int k) const {
    const StaticWeiMianZhanYaZhuVo* row = staticWeiMianZhanYaZhuVo;
    if (!row) return 0;
    return k == 0 ? row->price1 : k == 1 ? row->price2 : row->price3;
}

SelectBtn* WeiMianZhanYaZhuPanel::Stake(int k) const { return (k == 0 ? s0 : k == 1 ? s1 : s2).Get(); }

WeiMianZhanBiWuVo* WeiMianZhanYaZhuPanel::Bout() const {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    return m ? m->GetBiWuVo(rank) : nullptr;
}

bool WeiMianZhanYaZhuPanel::WindowOpen() const {
    const int64_t now = WeiMianZhanUi::Now();
    return GetYaZhuTime(rank, 1) < now && now < GetYaZhuTime(rank, 2);
}

void WeiMianZhanYaZhuPanel::Create(int32_t bout) {
    Dispatch("Create", [&] {
        rank = bout;
        const StaticDataPool* t = StaticDataPool::instance;
        staticWeiMianZhanYaZhuVo =
            t && t->staticWeiMianZhanYaZhuPool ? t->staticWeiMianZhanYaZhuPool->GetStaticDataVo(rank) : nullptr;
        if (staticWeiMianZhanYaZhuVo) {
            for (int k = 0; k < 3; ++k)
                if (SelectBtn* b = Stake(k)) b->index = Price(k);
            if (SelectGroup* g = radioGroup.Get()) g->SetIndex(Price(lastChoose));
        }
        WeiMianZhanBiWuPacket ask;
        ask.operate = WeiMianZhanBiWuPacket::GETONEDATA;
        ask.rank = rank;
        ScreenKit::Send(ask);
    });
}

void WeiMianZhanYaZhuPanel::Start() {
    BasePanel::Start();
    for (const auto* list : {&heroIconLst1a, &heroIconLst1b, &heroIconLst1c, &heroIconLst2a, &heroIconLst2b, &heroIconLst2c})
        WeiMianZhanHeroIcons::HookDetail(*list);
    for (const auto* b : {&btnSupport0, &btnSupport1})
        if (plat::UISprite* s = b->Get()) BindClick(s->gameObject(), "BtnClick", &WeiMianZhanYaZhuPanel::BtnClick);
    listeners_.Add(WeiMianZhanModel::kPdBiWu, RefCallback(this, &WeiMianZhanYaZhuPanel::Show));
    // A refused bet is answered by the generic result: the bet waits no longer.
    plat::Ref<WeiMianZhanYaZhuPanel> self(this);
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Keyed(this, 1, [self](const EventParam&) {
        const DataPool* pool = DataPool::instance;
        WeiMianZhanYaZhuPanel* p = self.Get();
        if (p && pool && pool->tipData.requestId == WeiMianZhanBiWuPacket().pktId) p->pending_ = Pending();
    }));
    if (SelectGroup* g = radioGroup.Get())
        g->callBack = CallBackFunctionWithInt(this, &WeiMianZhanYaZhuPanel::radioChangeHandler);
}

void WeiMianZhanYaZhuPanel::DestroyAnimation() {
    BasePanel::DestroyAnimation();
    listeners_.RemoveAll();
}

void WeiMianZhanYaZhuPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void WeiMianZhanYaZhuPanel::radioChangeHandler(int stake) {
    for (int k = 0; k < 3; ++k)
        if (Price(k) == stake) {
            lastChoose = k;
            return;
        }
}

void WeiMianZhanYaZhuPanel::Show(const EventParam&) {
    Dispatch("Show", [&] {
        const StaticWeiMianZhanYaZhuVo* row = staticWeiMianZhanYaZhuVo;
        const WeiMianZhanBiWuVo* vo = Bout();
        if (!row || !vo) return;
        const char* currency = row->yaZhuType == kXueJing ? "zhandou (10)" : row->yaZhuType == kRmb ? "zhandou (8)" : nullptr;
        if (currency)
            for (const auto& ref : spriteLst)
                if (plat::UISprite* s = ref.Get()) {
                    s->SetSpriteName(currency);
                    s->MakePixelPerfect();
                }
        targetStartSec = GetYaZhuTime(rank, 1);
        targetEndSec = GetYaZhuTime(rank, 2);
        ifUpdate = true;
        using Icons = WeiMianZhanHeroIcons;
        Icons::Fill(heroIconLst1a, vo->dw11, vo->dwx11, vo->dwj11);
        Icons::Fill(heroIconLst1b, vo->dw12, vo->dwx12, vo->dwj12);
        Icons::Fill(heroIconLst1c, vo->dw13, vo->dwx13, vo->dwj13);
        Icons::Fill(heroIconLst2a, vo->dw21, vo->dwx21, vo->dwj21);
        Icons::Fill(heroIconLst2b, vo->dw22, vo->dwx22, vo->dwj22);
        Icons::Fill(heroIconLst2c, vo->dw23, vo->dwx23, vo->dwj23);
        Head(icon0, vo->templateId1);
        Head(icon1, vo->templateId2);
        ScreenKit::Text(txtZhanLi1a, std::to_string(vo->zl11));
        ScreenKit::Text(txtZhanLi1b, std::to_string(vo->zl12));
        ScreenKit::Text(txtZhanLi1c, std::to_string(vo->zl13));
        ScreenKit::Text(txtZhanLi2a, std::to_string(vo->zl21));
        ScreenKit::Text(txtZhanLi2b, std::to_string(vo->zl22));
        ScreenKit::Text(txtZhanLi2c, std::to_string(vo->zl23));
        ScreenKit::Text(txtName0, vo->roleId1.empty() ? "当前轮空" : vo->roleName1);
        ScreenKit::Text(txtName1, vo->roleId2.empty() ? "当前轮空" : vo->roleName2);
        ShowSupport(*vo);
        ScreenKit::Text(txtPrice0, std::to_string(row->price1));
        ScreenKit::Text(txtPrice1, std::to_string(row->price2));
        ScreenKit::Text(txtPrice2, std::to_string(row->price3));
        if (pending_.side != 0 && (vo->ya1 != 0 || vo->ya2 != 0)) {
            const Pending done = pending_;
            pending_ = Pending();
            ScreenKit::Tip("支持" + done.name + "成功！");
            if (done.report && TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase(kTrade, 1, done.stake);
            if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance; done.report && sdk)
                sdk->ReportCoinTrade(kTrade, std::to_string(row->yaZhuType), -int64_t(done.stake), done.balance);
        }
    });
}

void WeiMianZhanYaZhuPanel::ShowSupport(const WeiMianZhanBiWuVo& vo) {
    const int32_t stake = vo.ya2 != 0 ? vo.ya2 : vo.ya1;
    if (WindowOpen() && stake == 0) {
        for (int k = 0; k < 3; ++k)
            if (SelectBtn* b = Stake(k)) b->SetEnable(true);
        Tint(btnSupport0, vo.roleId1.empty());
        Tint(btnSupport1, vo.roleId2.empty());
    } else {
        for (int k = 0; k < 3; ++k)
            if (SelectBtn* b = Stake(k)) b->SetEnable(false);
        Tint(btnSupport0, vo.ya1 == 0);
        Tint(btnSupport1, vo.ya2 == 0);
        for (int k = 0; stake != 0 && k < 3; ++k)
            if (Price(k) == stake) {
                if (SelectBtn* b = Stake(k)) b->SetEnable(true);
                if (SelectGroup* g = radioGroup.Get()) g->SetIndex(stake);
                break;
            }
    }
    ScreenKit::Text(txtSupport0, vo.ya1 != 0 && vo.ya2 == 0 ? "已支持" : "支持");
    ScreenKit::Text(txtSupport1, vo.ya2 != 0 ? "已支持" : "支持");
}

std::string WeiMianZhanYaZhuPanel::CountDown(int64_t ms) {
    const int64_t s = ms < 0 ? 0 : ms / 1000;
    // Whole hours: a window of more than a day must not read as a few hours.
    return AITool::SetNumTo2Lenth(int(s / 3600)) + ":" + AITool::SetNumTo2Lenth(int(s / 60 % 60)) + ":" +
           AITool::SetNumTo2Lenth(int(s % 60));
}

void WeiMianZhanYaZhuPanel::Update() {
    BasePanel::Update();
    if (!ifUpdate) return;
    const int64_t now = WeiMianZhanUi::Now();
    plat::UILabel* caption = imgTimeBg.Get();
    if (now < targetStartSec || now < targetEndSec) {
        const bool before = now < targetStartSec;
        ScreenKit::Text(txtCountDown, CountDown((before ? targetStartSec : targetEndSec) - now));
        if (caption) {
            caption->SetText(before ? "支持开始时间" : "支持截止时间");
            caption->gameObject()->SetActive(true);
        }
        return;
    }
    ScreenKit::Text(txtCountDown, "支持已截止");
    if (caption) caption->gameObject()->SetActive(false);
    ifUpdate = false;
}

void WeiMianZhanYaZhuPanel::BtnClick(plat::GameObject* obj) {
    if (!obj) return;
    if (btnSupport0.Get() && obj == btnSupport0.Get()->gameObject()) Support(1);
    else if (btnSupport1.Get() && obj == btnSupport1.Get()->gameObject()) Support(2);
}

void WeiMianZhanYaZhuPanel::Support(int side) {
    Dispatch("Support", [&] {
        const WeiMianZhanBiWuVo* vo = Bout();
        const StaticWeiMianZhanYaZhuVo* row = staticWeiMianZhanYaZhuVo;
        if (!vo) return;
        const bool open = WindowOpen();
        const bool bye = (side == 1 ? vo->roleId1 : vo->roleId2).empty();
        if (side == 1 && !open) return ScreenKit::Tip("不在支持时间内");
        if (bye) return ScreenKit::Tip("当前轮空");
        if (!open) return ScreenKit::Tip("不在支持时间内");
        if (vo->ya1 != 0 || vo->ya2 != 0) return ScreenKit::Tip("当前已支持");
        const SelectGroup* g = radioGroup.Get();
        const int32_t stake = g ? g->nowSelect : 0;
        const DataPool* pool = DataPool::instance;
        const int32_t xuejing = pool ? pool->roleVo.xuejing : 0, rmb = pool ? pool->roleVo.rmb : 0;
        const int type = row ? row->yaZhuType : 0;
        if (type == kXueJing && xuejing < stake) return ScreenKit::Tip("血精不足");
        if (type == kRmb && rmb < stake) return ScreenKit::Tip("钻石不足");
        const std::string name = side == 1 ? vo->roleName1 : vo->roleName2;
        plat::Ref<WeiMianZhanYaZhuPanel> self(this);
        ScreenKit::Confirm("一场比赛只能支持一次，是否确定支持" + name + "？", plat::ObjRef(gameObject()), [self, side, stake] {
            if (auto* p = self.Get()) p->Confirm(side, stake);
        });
    }, plat::ScriptArg(side));
}

void WeiMianZhanYaZhuPanel::Confirm(int side, int32_t stake) {
    const WeiMianZhanBiWuVo* vo = Bout();
    if (!vo) return;
    WeiMianZhanBiWuPacket bet;
    bet.operate = WeiMianZhanBiWuPacket::XIAZHU;
    bet.rank = rank;
    bet.rmb = stake;
    bet.roleId = side == 1 ? vo->roleId1 : vo->roleId2;
    ScreenKit::Send(bet);
    const StaticWeiMianZhanYaZhuVo* row = staticWeiMianZhanYaZhuVo;
    const DataPool* pool = DataPool::instance;
    const int type = row ? row->yaZhuType : 0;
    int32_t before = 0;
    if (pool) before = type == kXueJing ? pool->roleVo.xuejing : pool->roleVo.rmb;
    pending_ = {side, stake, before - stake, side == 1 ? vo->roleName1 : vo->roleName2, type == kXueJing || type == kRmb};
}
