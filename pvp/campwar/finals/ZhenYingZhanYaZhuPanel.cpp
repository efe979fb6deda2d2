#include "pvp/campwar/finals/ZhenYingZhanYaZhuPanel.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "pvp/arena/knockout/XueZhanLook.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanMainPanel.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticZhenYingZhanYaZhuPool.h"
#include "ui/text/AITool.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

namespace {
const char* kTrade = "阵营战押注";

void Tint(const plat::Ref<plat::UISprite>& button, bool black) {
    if (plat::UISprite* s = button.Get()) AITool::SetImgGrey(s->gameObject(), black);
}

void Squad(const std::vector<plat::Ref<HeroIcon>>& icons, const std::vector<int32_t>& ids, const std::vector<int32_t>& awakened) {
    for (size_t k = 0; k < icons.size(); ++k) XueZhanLook::ShowHero(icons[k].Get(), k < ids.size() ? ids[k] : 0, awakened);
}
} // namespace

int ZhenYingZhanYaZhuPanel::lastChoose = 0;

void ZhenYingZhanYaZhuPanel::Fields(plat::FieldVisitor& v) {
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
    v.Field("heroStar1", heroStar1);
    v.Field("heroStar2", heroStar2);
    v.Field("btnSupport0", btnSupport0);
    v.Field("btnSupport1", btnSupport1);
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

int32_t ZhenYingZhanYaZhuPanel::Price(int k) const {
    const StaticZhenYingZhanYaZhuVo* row = staticZhenYingZhanYaZhuVo;
    if (!row) return 0;
    return k == 0 ? row->price1 : k == 1 ? row->price2 : row->price3;
}

SelectBtn* ZhenYingZhanYaZhuPanel::Stake(int k) const { return (k == 0 ? s0 : k == 1 ? s1 : s2).Get(); }

ZhenYingBiWuVo* ZhenYingZhanYaZhuPanel::Bout() const {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    return m ? m->GetBiWuVo(rank) : nullptr;
}

bool ZhenYingZhanYaZhuPanel::WindowOpen() const { return ZhenYingZhanJueZhanMainPanel::InBetWindow(rank, ZhenYingZhanUi::Now()); }

void ZhenYingZhanYaZhuPanel::Start() {
    BasePanel::Start();
    for (const auto* b : {&btnSupport0, &btnSupport1})
        if (plat::UISprite* s = b->Get()) BindClick(s->gameObject(), "BtnClick", &ZhenYingZhanYaZhuPanel::BtnClick);
    listeners_.Add(ZhenYingModel::kPdBiWu, RefCallback(this, &ZhenYingZhanYaZhuPanel::Show));
    if (SelectGroup* g = radioGroup.Get()) g->callBack = CallBackFunctionWithInt(this, &ZhenYingZhanYaZhuPanel::radioChangeHandler);
}

void ZhenYingZhanYaZhuPanel::DestroyAnimation() {
    BasePanel::DestroyAnimation();
    listeners_.RemoveAll();
}

void ZhenYingZhanYaZhuPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ZhenYingZhanYaZhuPanel::Create(const ZhenYingBiWuVo& bout) {
    Dispatch("Create", [&] {
        rank = bout.rank;
        const StaticDataPool* t = StaticDataPool::instance;
        staticZhenYingZhanYaZhuVo =
            t && t->staticZhenYingZhanYaZhuPool ? t->staticZhenYingZhanYaZhuPool->GetStaticDataVo(rank) : nullptr;
        if (staticZhenYingZhanYaZhuVo) {
            for (int k = 0; k < 3; ++k)
                if (SelectBtn* b = Stake(k)) b->index = Price(k);
            if (SelectGroup* g = radioGroup.Get()) g->SetIndex(Price(lastChoose));
        } else {
            plat::Log::Error("ZhenYingZhanYaZhuPanel: no stake row for bout " + std::to_string(rank));
        }
        ZhenYingBiWuPacket ask(ZhenYingBiWuPacket::GETONEDATA);
        ask.rank = rank;
        ScreenKit::Send(ask);
    });
}

void ZhenYingZhanYaZhuPanel::radioChangeHandler(int value) {
    for (int k = 0; k < 3; ++k)
        if (Price(k) == value) {
            lastChoose = k;
            return;
        }
}

void ZhenYingZhanYaZhuPanel::Show(const EventParam&) {
    Dispatch("Show", [&] {
        const StaticZhenYingZhanYaZhuVo* row = staticZhenYingZhanYaZhuVo;
        const ZhenYingBiWuVo* vo = Bout();
        if (!row || !vo) return;
        resourceType = row->yaZhuType;
        const char* currency = resourceType == kXueJing ? "xiaoxuejing" : resourceType == kRmb ? "xiaozhuanshi" : nullptr;
        if (currency)
            for (const auto& icon : spriteLst) ScreenKit::PublicIcon(icon, currency);
        if (HeroStarComponent* star = heroStar1.Get()) star->Create(vo->zhuanshen1);
        if (HeroStarComponent* star = heroStar2.Get()) star->Create(vo->zhuanshen2);
        const int64_t now = ZhenYingZhanUi::Now();
        tempTime = MyDateTime(now / 1000, 0);
        targetStartSec = ZhenYingZhanJueZhanMainPanel::GetYaZhuTime(rank, 1);
        targetEndSec = ZhenYingZhanJueZhanMainPanel::GetYaZhuTime(rank, 2);
        ifUpdate = true;
        Squad(heroIconLst1a, vo->dw11, vo->jx1);
        Squad(heroIconLst1b, vo->dw12, vo->jx1);
        Squad(heroIconLst1c, vo->dw13, vo->jx1);
        Squad(heroIconLst2a, vo->dw21, vo->jx2);
        Squad(heroIconLst2b, vo->dw22, vo->jx2);
        Squad(heroIconLst2c, vo->dw23, vo->jx2);
        ZhenYingZhanUi::HeroHead(icon0.Get(), vo->templateId1);
        ZhenYingZhanUi::HeroHead(icon1.Get(), vo->templateId2);
        ScreenKit::Text(txtZhanLi1a, std::to_string(vo->zl11));
        ScreenKit::Text(txtZhanLi1b, std::to_string(vo->zl12));
        ScreenKit::Text(txtZhanLi1c, std::to_string(vo->zl13));
        ScreenKit::Text(txtZhanLi2a, std::to_string(vo->zl21));
        ScreenKit::Text(txtZhanLi2b, std::to_string(vo->zl22));
        ScreenKit::Text(txtZhanLi2c, std::to_string(vo->zl23));
        ScreenKit::Text(txtName0, vo->roleName1);
        ScreenKit::Text(txtName1, vo->roleName2);
        ShowSupport(*vo);
        ScreenKit::Text(txtPrice0, std::to_string(row->price1));
        ScreenKit::Text(txtPrice1, std::to_string(row->price2));
        ScreenKit::Text(txtPrice2, std::to_string(row->price3));
        if (pending_.stake != 0 && (vo->ya1 != 0 || vo->ya2 != 0)) ReportSpend();
    });
}

void ZhenYingZhanYaZhuPanel::ShowSupport(const ZhenYingBiWuVo& vo) {
    const int32_t stake = vo.ya2 != 0 ? vo.ya2 : vo.ya1;
    const bool open = WindowOpen();
    for (int k = 0; k < 3; ++k)
        if (SelectBtn* b = Stake(k)) b->SetEnable(open && stake == 0);
    if (stake == 0) {
        Tint(btnSupport0, !open);
        Tint(btnSupport1, !open);
        return;
    }
    Tint(btnSupport0, vo.ya1 == 0);
    Tint(btnSupport1, vo.ya2 == 0);
    for (int k = 0; k < 3; ++k)
        if (Price(k) == stake) {
            if (SelectBtn* b = Stake(k)) b->SetEnable(true);
            if (SelectGroup* g = radioGroup.Get()) g->SetIndex(stake);
            break;
        }
}

void ZhenYingZhanYaZhuPanel::Update() {
    BasePanel::Update();
    if (!ifUpdate) return;
    const int64_t now = ZhenYingZhanUi::Now();
    plat::UILabel* caption = imgTimeBg.Get();
    if (now < targetStartSec || now < targetEndSec) {
        const bool before = now < targetStartSec;
        tempTime.UpdateTime(((before ? targetStartSec : targetEndSec) - now) / 1000);
        ScreenKit::Text(txtCountDown, AITool::SetNumTo2Lenth(tempTime.Hour()) + ":" + AITool::SetNumTo2Lenth(tempTime._minute) +
                                         ":" + AITool::SetNumTo2Lenth(tempTime._seconds));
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

void ZhenYingZhanYaZhuPanel::BtnClick(plat::GameObject* obj) {
    if (!obj) return;
    if (btnSupport0.Get() && obj == btnSupport0.Get()->gameObject()) Support(1);
    else if (btnSupport1.Get() && obj == btnSupport1.Get()->gameObject()) Support(2);
}

void ZhenYingZhanYaZhuPanel::Support(int side) {
    Dispatch("Support", [&] {
        const ZhenYingBiWuVo* vo = Bout();
        if (!vo || !WindowOpen()) return ScreenKit::Tip("不在支持时间内");
        if (vo->ya1 != 0 || vo->ya2 != 0) return ScreenKit::Tip("当前已支持");
        const SelectGroup* g = radioGroup.Get();
        const int32_t stake = g ? g->nowSelect : 0;
        const DataPool* pool = DataPool::instance;
        const int32_t xuejing = pool ? pool->roleVo.xuejing : 0, rmb = pool ? pool->roleVo.rmb : 0;
        const int type = staticZhenYingZhanYaZhuVo ? staticZhenYingZhanYaZhuVo->yaZhuType : 0;
        if (type == kXueJing && xuejing < stake) return ScreenKit::Tip("血精不足");
        if (type == kRmb && rmb < stake) return ScreenKit::Tip("钻石不足");
        const std::string& name = side == 1 ? vo->roleName1 : vo->roleName2;
        plat::Ref<ZhenYingZhanYaZhuPanel> self(this);
        ScreenKit::Confirm("一场比赛只能支持一次，是否确定支持" + name + "？", plat::ObjRef(gameObject()), [self, side, stake] {
            if (auto* p = self.Get()) p->Confirm(side, stake);
        });
    }, plat::ScriptArg(side));
}

void ZhenYingZhanYaZhuPanel::Confirm(int side, int32_t stake) {
    const ZhenYingBiWuVo* vo = Bout();
    if (!vo) return;
    ZhenYingBiWuPacket bet(ZhenYingBiWuPacket::XIAZHU);
    bet.rank = rank;
    bet.rmb = stake;
    bet.roleId = side == 1 ? vo->roleId1 : vo->roleId2;
    ScreenKit::Send(bet);
    const DataPool* pool = DataPool::instance;
    const int type = staticZhenYingZhanYaZhuVo ? staticZhenYingZhanYaZhuVo->yaZhuType : 0;
    if ((type != kXueJing && type != kRmb) || !pool) return;
    pending_ = {stake, (type == kXueJing ? pool->roleVo.xuejing : pool->roleVo.rmb) - stake};
}

void ZhenYingZhanYaZhuPanel::ReportSpend() {
    const Pending done = pending_;
    pending_ = Pending();
    if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase(kTrade, 1, done.stake);
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance)
        sdk->ReportCoinTrade(kTrade, std::to_string(resourceType), -int64_t(done.stake), done.balance);
}
