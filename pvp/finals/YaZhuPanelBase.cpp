/*
 * Runs the common part of a bet popup, while the derived popup supplies the support buttons, the
 * reaction to a click and the bet itself. OfferStakes has to come before the methods that show or
 * match prices, since they read the prices it stores. A support click goes through BtnClick to
 * Support, and a popup that uses AskToBack gets it back as Bet after a yes. The countdown runs
 * apart from this: StartCountDown sets ifUpdate, and Update works each frame until the window has
 * closed.
 */
#include "pvp/finals/YaZhuPanelBase.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

namespace {
} // namespace

void YaZhuPanelBase::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("icon0", icon0);
    v.Field("icon1", icon1);
    v.Field("txtName0", txtName0);
    v.Field("txtName1", txtName1);
    v.Field("radioGroup", radioGroup);
    v.Field("s0", s0);
    v.Field("s1", s1);
    v.Field("s2", s2);
    v.Field("txtPrice0", txtPrice0);
    v.Field("txtPrice1", txtPrice1);
    v.Field("txtPrice2", txtPrice2);
    v.Field("txtCountDown", txtCountDown);
    v.Field("imgTimeBg", imgTimeBg);
}

void YaZhuPanelBase::DestroyAnimation() {
    BasePanel::DestroyAnimation();
    // Stops bus events from reaching the popup while it closes. OnDestroyed repeats the call for a
    // popup destroyed without this step.
    listeners_.RemoveAll();
}

void YaZhuPanelBase::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void YaZhuPanelBase::BindSupport() {
    for (int side : {1, 2})
        if (plat::GameObject* go = SupportButton(side)) BindClick(go, "BtnClick", &YaZhuPanelBase::BtnClick);
}

void YaZhuPanelBase::BtnClick(plat::GameObject* obj) {
    if (!obj) return;
    if (obj == SupportButton(1)) Support(1);
    else if (obj == SupportButton(2)) Support(2);
}

void YaZhuPanelBase::TintSupport(int side, bool black) {
    if (plat::GameObject* go = SupportButton(side)) AITool::SetImgGrey(go, black);
}

// Any k other than 0 and 1 reads the third price, so callers keep k within 0 to 2.
int32_t YaZhuPanelBase::Price(int k) const { return k == 0 ? prices_[0] : k == 1 ? prices_[1] : prices_[2]; }

SelectBtn* YaZhuPanelBase::Stake(int k) const { return (k == 0 ? s0 : k == 1 ? s1 : s2).Get(); }

void YaZhuPanelBase::OfferStakes(const std::array<int32_t, 3>& prices, int last) {
    prices_ = prices;
    for (int k = 0; k < 3; ++k)
        if (SelectBtn* b = Stake(k)) b->index = Price(k);
    if (SelectGroup* g = radioGroup.Get()) g->SetIndex(Price(last));
}

int YaZhuPanelBase::PositionOf(int32_t stake, int last) const {
    // When two positions share a price, the first one is returned.
    for (int k = 0; k < 3; ++k)
        if (Price(k) == stake) return k;
    return last;
}

int32_t YaZhuPanelBase::ChosenStake() const {
    const SelectGroup* g = radioGroup.Get();
    // Without a group the stake is 0.
    return g ? g->nowSelect : 0;
}

void YaZhuPanelBase::ShowPrices() {
    ScreenKit::Text(txtPrice0, std::to_string(Price(0)));
    ScreenKit::Text(txtPrice1, std::to_string(Price(1)));
    ScreenKit::Text(txtPrice2, std::to_string(Price(2)));
}

void YaZhuPanelBase::EnableStakes(bool on) {
    for (int k = 0; k < 3; ++k)
        if (SelectBtn* b = Stake(k)) b->SetEnable(on);
}

void YaZhuPanelBase::ShowUnbacked(bool open) {
    TintSupport(1, !open);
    TintSupport(2, !open);
    EnableStakes(open);
}

bool YaZhuPanelBase::ShowBacked(int32_t ya1, int32_t ya2) {
    TintSupport(1, ya1 == 0);
    TintSupport(2, ya2 == 0);
    // All three go off first, so that only the matching button is switched on again below.
    EnableStakes(false);
    // With prices 10, 50, 100 and ya1 = 0, ya2 = 50, side 1 turns black, side 2 stays white, and
    // the second button is enabled and selected. A stake of 0 skips the loop and returns false.
    const int32_t stake = ya2 != 0 ? ya2 : ya1;
    for (int k = 0; stake != 0 && k < 3; ++k)
        if (Price(k) == stake) {
            if (SelectBtn* b = Stake(k)) b->SetEnable(true);
            if (SelectGroup* g = radioGroup.Get()) g->SetIndex(stake);
            return true;
        }
    return false;
}

void YaZhuPanelBase::StartCountDown(int64_t start, int64_t end) {
    const int64_t now = DataPool::ServerNow();
    // Whole seconds rounded down, also below zero: -1500 ms gives -1 - 1 = -2.
    tempTime = MyDateTime(now / 1000 - (now % 1000 < 0), 0);
    targetStartSec = start;
    targetEndSec = end;
    ifUpdate = true;
}

void YaZhuPanelBase::Update() {
    BasePanel::Update();
    if (!ifUpdate) return;
    const int64_t now = DataPool::ServerNow();
    plat::UILabel* caption = imgTimeBg.Get();
    // With a window from 10000 to 70000, now = 4000 counts 6 s to the opening, now = 10000 already
    // counts 60 s to the closing, and now = 70000 falls through to the closed text.
    if (now < targetStartSec || now < targetEndSec) {
        const bool before = now < targetStartSec;
        ScreenKit::Text(txtCountDown, TimeLeft((before ? targetStartSec : targetEndSec) - now));
        if (caption) {
            caption->SetText(before ? "支持开始时间" : "支持截止时间");
            caption->gameObject()->SetActive(true);
        }
        return;
    }
    ScreenKit::Text(txtCountDown, ClosedText());
    if (caption) caption->gameObject()->SetActive(false);
    // Cleared last, so the closed text is written once and later frames return early.
    ifUpdate = false;
}

std::string YaZhuPanelBase::TimeLeft(int64_t ms) {
    // The fraction of a second is dropped: 6999 ms left is passed on as 6.
    tempTime.UpdateTime(ms / 1000);
    return AITool::SetNumTo2Lenth(tempTime.Hour()) + ":" + AITool::SetNumTo2Lenth(tempTime._minute) + ":" +
           AITool::SetNumTo2Lenth(tempTime._seconds);
}

void YaZhuPanelBase::AskToBack(int side, int32_t ya1, int32_t ya2, int yaZhuType, const std::string& name) {
    if (ya1 != 0 || ya2 != 0) return ScreenKit::Tip("当前已支持");
    // Read before the question opens and captured by value, so the bet uses the stake that passed
    // the balance check even if the selection changes meanwhile.
    const int32_t stake = ChosenStake();
    if (yaZhuType == kXueJing && Balance(kXueJing) < stake) return ScreenKit::Tip("血精不足");
    if (yaZhuType == kRmb && Balance(kRmb) < stake) return ScreenKit::Tip("钻石不足");
    // The answer may come after the popup is gone, so the callback holds a Ref instead of a bare
    // this and does nothing when it no longer resolves.
    plat::Ref<YaZhuPanelBase> self(this);
    ScreenKit::Confirm(SupportQuestion(name), plat::ObjRef(gameObject()), [self, side, stake] {
        if (auto* p = self.Get()) p->Bet(side, stake);
    });
}

int32_t YaZhuPanelBase::Balance(int yaZhuType) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return 0;
    // Any type but kXueJing reads rmb; AskToBack therefore names the currency itself before it
    // compares.
    return yaZhuType == kXueJing ? pool->roleVo.xuejing : pool->roleVo.rmb;
}

std::string YaZhuPanelBase::SupportQuestion(const std::string& name) { return "一场比赛只能支持一次，是否确定支持" + name + "？"; }

void YaZhuPanelBase::ReportStake(const char* trade, int yaZhuType, int32_t stake, int32_t balance) {
    if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase(trade, 1, stake);
    // The coin trade takes spending as a negative amount: a stake of 50 is sent as -50, while the
    // purchase above gets 50. Widening before the negation keeps it from overflowing.
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance)
        sdk->ReportCoinTrade(trade, std::to_string(yaZhuType), -int64_t(stake), balance);
}
