/*
 * Runs the recruitment screen: it sends single, ten and hundred pulls, waits for the answers,
 * plays the summoning and opens the result panel. BtnClick checks the price and calls Send, which
 * counts the pull in pending and starts a watchdog; OnResult takes the answers, and Release ends a
 * wait that was refused or timed out. A hundred pull is ten ten-pulls whose results gather in
 * rewardStr. Single and ten pulls hold the new-hero pop-ups until their answer, so every way out
 * of the wait has to lift that hold. The spends queue must keep sending order, as answers are
 * matched to it by position.
 */
#include "herocraft/recruit/ZhaoMuPanel.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MyDateTime.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "herocraft/recruit/ChouJiangCellVo.h"
#include "herocraft/recruit/ChouJiangPacket.h"
#include "herocraft/recruit/HeroFirstGetManager.h"
#include "herocraft/recruit/RecruitReads.h"
#include "herocraft/recruit/RecruitUi.h"
#include "herocraft/recruit/ZHaoMuRewardPanel.h"
#include "herocraft/recruit/ZhaoMuReward100Panel.h"
#include "herocraft/recruit/ZhaoMuRewardTenPanel.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticChouJiangPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/TweenController.h"
#include "ui/widgets/UITool.h"

namespace {

// Keys of this panel's timers. Schedule and Cancel find the same timer only when given the same
// key.
enum Key : int { kTenResult = 1, kHundredResult, kSkip, kWatchDog };

// Looks at the widget's own active flag, not at its parents'. An unset reference counts as hidden.
template <class W>
bool Shown(const plat::Ref<W>& w) {
    const W* p = w.Get();
    return p && p->gameObject()->activeSelf();
}

// Without a data pool the balance reads 0, so a pull with a price above 0 is refused.
int RoleRmb() { return DataPool::instance ? DataPool::instance->roleVo.rmb : 0; }

// Before the open-button model exists, no button counts as open.
bool OpenBtn(int id) {
    const DataPool* pool = DataPool::instance;
    const OpenSystemModel* m = pool ? pool->openSystemModel.get() : nullptr;
    if (!m) return false;
    for (int32_t b : m->openBtns)
        if (b == id) return true;
    return false;
}

const ChouJiangCellVo* State() {
    const DataPool* pool = DataPool::instance;
    return pool ? pool->choujiangVo.get() : nullptr;
}

// Both the tip's own flag and its object must be active for a guide to steer the buttons.
bool GuideShowing(const plat::Ref<GuideTipPanel>& tip) {
    const GuideTipPanel* t = tip.Get();
    return t && t->active && t->gameObject()->activeSelf();
}

// How long a pull may go unanswered before the buttons work again.
float AnswerSeconds() { return float(GameSettings::Instance().GetInt("recruit.answerSeconds", 10)); }

std::string MonthDay(int64_t ms) {
    MyDateTime d(ms / 1000, 8);
    return std::to_string(d.Month()) + "/" + std::to_string(d.Day());
}

} // namespace

void ZhaoMuPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnInfo", btnInfo);
    v.Field("btnOneRmb", btnOneRmb);
    v.Field("btnTenRmb", btnTenRmb);
    v.Field("btn100", btn100);
    v.Field("btnSkip", btnSkip);
    v.Field("objXueJingUp", objXueJingUp);
    v.Field("txtOneRmb", txtOneRmb);
    v.Field("txtTenRmb", txtTenRmb);
    v.Field("txtItemNum", txtItemNum);
    v.Field("txtXueJing", txtXueJing);
    v.Field("txtXueJingTime", txtXueJingTime);
    v.Field("txtZuanShi", txtZuanShi);
    v.Field("txt100Item", txt100Item);
    v.Field("imgMianFei", imgMianFei);
    v.Field("imgTip", imgTip);
    v.Field("txtGengXin", txtGengXin);
    v.Field("groupSale", groupSale);
    v.Field("imgZuanShi", imgZuanShi);
    v.Field("img100Item", img100Item);
    v.Field("container", container);
    v.Field("anim", anim);
    v.Field("tsEft", tsEft);
    v.Field("tc", tc);
    v.Field("guideTip22", guideTip22);
    v.Field("guideTip65", guideTip65);
    v.Field("guideTip117", guideTip117);
}

// A missing row is logged and returned as nullptr; callers then leave the label alone or count the
// price as 0.
const StaticChouJiangVo* ZhaoMuPanel::Row(int id) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticChouJiangVo* row = t && t->staticChouJiangPool ? t->staticChouJiangPool->GetStaticDataVo(id) : nullptr;
    if (!row) plat::Log::Error("ZhaoMuPanel: Config/ChouJiang has no row " + std::to_string(id));
    return row;
}

void ZhaoMuPanel::Start() {
    // OnDestroyed removes the listeners only when this is set, as they are added only here.
    started_ = true;
    AddRoleResPanel(1);
    for (const auto* b : {&btnInfo, &btnOneRmb, &btnTenRmb, &btn100, &btnSkip, &objXueJingUp})
        BindClick(b->Get(), "BtnClick", &ZhaoMuPanel::BtnClick);
    // A listener added here needs its match in OnDestroyed, with the same event, object and
    // method.
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_CHOUJIANG, CallBackFunctionWithObject(this, &ZhaoMuPanel::ShowPrices));
        bus->AddListener(Opcodes::RESPONSE_ACTIVEXUEJING, CallBackFunctionWithObject(this, &ZhaoMuPanel::ShowPrices));
        bus->AddListener(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &ZhaoMuPanel::ShowItems));
        bus->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &ZhaoMuPanel::OnResult));
        bus->AddListener(OpenSystemModel::kPd, CallBackFunctionWithObject(this, &ZhaoMuPanel::OnOpenBtns));
        bus->AddListener(GameEventTypeDefine::ZhaoMu100Start, CallBackFunctionWithObject(this, &ZhaoMuPanel::OnStart100));
    }
    ShowPrices();
    ShowItems();
    if (GuideTipPanel* t = guideTip22.Get()) t->CheckActive();
    const ChouJiangCellVo* s = State();
    if (OpenBtn(22) && s && s->tenRmbExp == 0)
        if (GuideTipPanel* t = guideTip65.Get()) t->CheckActive();
    ScreenKit::Show(btnSkip, false);
}

void ZhaoMuPanel::OnDestroyed() {
    if (started_ && EventCenter::instance) {
        EventCenter* bus = EventCenter::instance;
        bus->RemoveListener(Opcodes::RESPONSE_CHOUJIANG, CallBackFunctionWithObject(this, &ZhaoMuPanel::ShowPrices));
        bus->RemoveListener(Opcodes::RESPONSE_ACTIVEXUEJING, CallBackFunctionWithObject(this, &ZhaoMuPanel::ShowPrices));
        bus->RemoveListener(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &ZhaoMuPanel::ShowItems));
        bus->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &ZhaoMuPanel::OnResult));
        bus->RemoveListener(GameEventTypeDefine::ZhaoMu100Start, CallBackFunctionWithObject(this, &ZhaoMuPanel::OnStart100));
        bus->RemoveListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject(this, &ZhaoMuPanel::OnGuidePnClose));
        bus->CallEvent(OpenSystemModel::kPd, EventParam(1));
        bus->RemoveListener(OpenSystemModel::kPd, CallBackFunctionWithObject(this, &ZhaoMuPanel::OnOpenBtns));
    }
    // The timers carry this object as their owner, so one call drops the watchdog, the result
    // timers and the skip timer together.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    HeroFirstGetManager& pops = HeroFirstGetManager::Instance();
    // The summoning that would have shown them is gone: the heroes still pop up, one by one.
    if (!resultHeros.empty()) pops.Queue(resultHeros);
    resultHeros.clear();
    // A single or ten pull still unanswered has left the hold on, and this panel's OnResult can no
    // longer lift it, so the held pop-ups are released here.
    if (pending > 0 && pops.delayStart) {
        pops.delayStart = false;
        pops.ShowDelayHeroFirstGetPanel();
    }
    if (PlayGuideAudio && AudioManager::instance) AudioManager::instance->PlayYinXiao("GuideTip/", "kewulonghou", true);
    if (GuideTipPanel* t = guideTip117.Get()) t->ClickTip();
    BasePanel::OnDestroyed();
}

void ZhaoMuPanel::Update() {
    const ChouJiangCellVo* s = State();
    // Asked anew in each update, because the free pull comes due as the server clock moves,
    // without a message. The free marks and the price with its countdown label exclude each other.
    const bool free = s && s->Free(DataPool::ServerNow());
    ScreenKit::Show(imgTip, free);
    ScreenKit::Show(imgMianFei, free);
    ScreenKit::Show(txtGengXin, !free);
    ScreenKit::Show(txtOneRmb, !free);
}

// The ticket label doubles as the state: ShowItems shows it exactly when the bag held a ticket,
// and BtnClick takes the ten pull as paid by ticket on that basis.
bool ZhaoMuPanel::TicketShown() const { return Shown(txtItemNum); }

void ZhaoMuPanel::ShowPrices(const EventParam&) {
    if (RecruitReads::XueJingOpen()) {
        ScreenKit::Text(txtXueJing, "65");
        ScreenKit::Show(objXueJingUp, true);
        const int64_t start = RecruitReads::reads.xueJingStartTime(), end = RecruitReads::reads.xueJingEndTime();
        // The window's end is exclusive, so one millisecond is taken off before the date is read:
        // an end at midnight starting 8 March is shown as 3/7, the last day that counts.
        ScreenKit::Text(txtXueJingTime, MonthDay(start) + "-" + MonthDay(end - 1));
    } else {
        ScreenKit::Text(txtXueJing, "50");
        ScreenKit::Show(objXueJingUp, false);
    }
    const bool sale = RecruitReads::ShiLian9Zhe();
    ScreenKit::Show(groupSale, sale);
    if (const StaticChouJiangVo* one = Row(1)) ScreenKit::Text(txtOneRmb, std::to_string(one->price));
    if (const StaticChouJiangVo* ten = Row(2)) ScreenKit::Text(txtTenRmb, ZhaoMuPrice::TenText(ten->price, RecruitReads::ShiLianChou(), sale));
}

void ZhaoMuPanel::ShowItems(const EventParam&) {
    const int32_t tickets = RecruitUi::ItemNum(ZhaoMuPrice::kTicket);
    ScreenKit::Show(txtItemNum, tickets > 0);
    ScreenKit::Show(txtTenRmb, tickets <= 0);
    if (tickets > 0) ScreenKit::Text(txtItemNum, std::to_string(tickets));
    const StaticChouJiangVo* ten = Row(2);
    // price and costItemNum are kept as fields because the hundred button, its question and
    // OnStart100 read them later. They depend on the ticket count, the talent reduction and the
    // discount, so they are only as fresh as the last call here.
    const ZhaoMuPrice::Hundred h =
        ZhaoMuPrice::HundredPrice(ten ? ten->price : 0, RecruitReads::ShiLianChou(), RecruitReads::ShiLian9Zhe(), tickets);
    price = h.price;
    costItemNum = h.costItemNum;
    ScreenKit::Text(txtZuanShi, std::to_string(price));
    // When tickets cover all ten pulls no diamonds are due, so the diamond icon and number go.
    // With 4 tickets costItemNum is not 10 and both currencies are shown.
    const bool diamonds = costItemNum != 10;
    ScreenKit::Show(txtZuanShi, diamonds);
    ScreenKit::Show(imgZuanShi, diamonds);
    ScreenKit::Show(txt100Item, tickets > 0);
    ScreenKit::Show(img100Item, tickets > 0);
    if (tickets > 0) ScreenKit::Text(txt100Item, std::to_string(tickets));
    // Built after the visibility above is settled: only active widgets enter the row, so the
    // hidden ones leave no gap when it is centred.
    std::vector<plat::Widget*> row;
    for (plat::Widget* w : {imgZuanShi.Get(), static_cast<plat::Widget*>(txtZuanShi.Get()), img100Item.Get(),
                            static_cast<plat::Widget*>(txt100Item.Get())})
        if (w && w->gameObject()->activeSelf()) row.push_back(w);
    if (plat::Widget* c = container.Get()) UITool::SetWidgetCenter(c, row, true, 0);
}

void ZhaoMuPanel::OnOpenBtns(const EventParam&) {
    if (OpenBtn(116))
        if (GuideTipPanel* t = guideTip117.Get()) t->CheckActive();
}

void ZhaoMuPanel::OnGuidePnClose(const EventParam& e) {
    BasePanel* const* p = std::any_cast<BasePanel*>(&e);
    if (p && *p && std::string((*p)->TypeName()) == "JuQingDialogPanel" && AudioManager::instance)
        AudioManager::instance->PlayYinXiao("GuideTip/", "taoyanxiaogege", true);
}

// Books one pull as it is sent. The hold, the count and the spend belong together: OnResult
// ignores answers while pending is 0, and Answered takes one spend per answer, so a pull sent
// around this method would go unnoticed or shift the queue.
void ZhaoMuPanel::Send(int32_t kind, const Spend& spend, bool hold) {
    ChouJiangPacket pkt(kind);
    ScreenKit::Send(pkt);
    if (hold) HeroFirstGetManager::Instance().delayStart = true;
    ++pending;
    spends.push_back(spend);
    // The wait restarts with each send. Ten sends in a row leave one timer, counted from the last
    // of them.
    Cancel(kWatchDog);
    Schedule(kWatchDog, AnswerSeconds(), &ZhaoMuPanel::WatchDog);
}

void ZhaoMuPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::BoxShowPanel);
    } else if (btn == objXueJingUp.Get()) {
        ScreenKit::Open(PANEL_ID::XueJingUpPanel);
    } else if (btn == btnOneRmb.Get()) {
        if (GuideShowing(guideTip22)) {
            // Listens for panels closing from here on, so that OnGuidePnClose can play its sound
            // after the guide's dialogue.
            if (EventCenter::instance)
                EventCenter::instance->AddListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject(this, &ZhaoMuPanel::OnGuidePnClose));
            if (GuideTipPanel* t = guideTip22.Get()) t->ClickTip();
        }
        const ChouJiangCellVo* s = State();
        const bool free = s && s->Free(DataPool::ServerNow());
        const StaticChouJiangVo* one = Row(1);
        const int32_t cost = one ? one->price : 0;
        // Checked before ifClick, so a player short of diamonds gets the tip even while another
        // pull is waiting. A free pull skips the check.
        if (!free && RoleRmb() < cost) {
            ScreenKit::Tip("钻石不足");
            return;
        }
        if (ifClick) return;
        // A free pull is booked with an empty Spend, which keeps the queue in step but is not
        // reported as a purchase.
        Send(ChouJiangPacket::kOne, free ? Spend{} : Spend{"单抽", cost}, true);
        ifClick = true;
    } else if (btn == btnTenRmb.Get()) {
        if (GuideShowing(guideTip22)) {
            ScreenKit::Tip("请先点击单抽，跟随新手引导");
            return;
        }
        const StaticChouJiangVo* ten = Row(2);
        const double cost = ZhaoMuPrice::TenCost(ten ? ten->price : 0, RecruitReads::ShiLianChou(), RecruitReads::ShiLian9Zhe());
        const bool ticket = TicketShown();
        // A ticket pull costs no diamonds, so its Spend is empty as well. The cost is a double,
        // and the cast drops any fraction for the report, while the balance check below uses the
        // full value.
        const Spend spend = ticket ? Spend{} : Spend{"十连抽", int32_t(cost)};
        if (GuideShowing(guideTip65)) {
            Send(ChouJiangPacket::kTen, spend, true);
            if (GuideTipPanel* t = guideTip65.Get()) t->ClickTip();
            PlayGuideAudio = true;
            return;
        }
        if (!ticket && cost > double(RoleRmb())) {
            ScreenKit::Tip("钻石不足");
            return;
        }
        if (ifClick) return;
        Send(ChouJiangPacket::kTen, spend, true);
        ifClick = true;
    } else if (btn == btn100.Get()) {
        if (RoleRmb() < price) {
            ScreenKit::Tip("钻石不足");
            return;
        }
        plat::Ref<ZhaoMuPanel> self(this);
        // The answer may come after the panel has gone, so the callback goes through a reference
        // and does nothing when it is empty.
        ScreenKit::Confirm(ZhaoMuPrice::HundredQuestion({0, price, costItemNum}), plat::ObjRef(gameObject()), [self] {
            if (ZhaoMuPanel* p = self.Get()) p->Start100();
        });
    } else if (btn == btnSkip.Get()) {
        if (plat::AudioSource* a = yinxiaoSource.Get()) a->Stop();
        // zhaoMu100 tells which summoning is playing and thus which result to open early. The
        // result's own timer is cancelled on the way, or it would open the panel a second time.
        if (zhaoMu100) {
            Cancel(kHundredResult);
            OpenHundredResult();
        } else {
            OpenTenResult();
        }
    }
}

void ZhaoMuPanel::OnStart100(const EventParam&) {
    // The hundred result's again button: the same price check as this screen's button.
    ShowItems();
    if (RoleRmb() < price) {
        ScreenKit::Tip("钻石不足");
        return;
    }
    Start100();
}

// Sends ten ten-pulls with empty spends, so none is reported as a purchase, and without holding
// the pop-ups. The result count and text are reset here because they outlive the previous hundred
// pull.
void ZhaoMuPanel::Start100() {
    for (int i = 0; i < 10; ++i) Send(ChouJiangPacket::kTen, Spend{}, false);
    ifClick = true;
    zhaoMu100 = true;
    rewardNum = 0;
    rewardStr.clear();
}

// Checks neither the balance nor ifClick; both are left to the caller. A cost of 0 books an empty
// Spend.
void ZhaoMuPanel::PullAgain(int32_t cost) {
    Send(ChouJiangPacket::kTen, cost > 0 ? Spend{"十连抽", cost} : Spend{}, true);
}

// Settles the oldest open pull: lowers pending, stops the watchdog at the last answer and takes
// the front spend. The spend is removed even when it is not reported, or the next answer would be
// charged with it.
void ZhaoMuPanel::Answered(bool report) {
    if (pending > 0) --pending;
    if (pending == 0) Cancel(kWatchDog);
    if (spends.empty()) return;
    const Spend s = spends.front();
    spends.pop_front();
    if (!report || s.item.empty()) return;
    const int32_t rmb = RoleRmb();
    if (TalkingDataManager* td = TalkingDataManager::instance) td->OnPurchase(s.item, 1, s.cost);
    // Spending is reported as a negative amount, so a pull of 100 diamonds goes out as -100, with
    // the balance as it stands after the answer.
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade(s.item, "3", -int64_t(s.cost), rmb);
}

// Ends the wait without a result. Whatever is pending is forgotten, so an answer arriving later
// finds pending at 0 and is ignored.
void ZhaoMuPanel::Release(bool timedOut) {
    if (timedOut) plat::Log::Error("ZhaoMuPanel: no answer to " + std::to_string(pending) + " pull(s); the buttons work again");
    pending = 0;
    spends.clear();
    Cancel(kWatchDog);
    // A hundred pull that got some results shows them when its summoning ends.
    if (zhaoMu100 && rewardNum > 0) return;
    ifClick = false;
    zhaoMu100 = false;
    HeroFirstGetManager& pops = HeroFirstGetManager::Instance();
    // Clearing the flag comes first, then the pop-ups collected during the wait are shown.
    if (pops.delayStart) {
        pops.delayStart = false;
        pops.ShowDelayHeroFirstGetPanel();
    }
}

void ZhaoMuPanel::WatchDog() {
    if (pending > 0) Release(true);
}

void ZhaoMuPanel::OnResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    const ResponseSuccessData& tip = pool->tipData;
    if (OpenBtn(22) && State() && State()->tenRmbExp == 0)
        if (GuideTipPanel* t = guideTip65.Get()) t->CheckActive();
    // Results of other features, or of pulls this screen did not send, start nothing.
    if (tip.requestId != ChouJiangPacket::kPktId || pending <= 0) return;
    const int p1 = tip.param1;
    // Results 2 and 4 are handled as ten pulls, 1 and 3 as single ones; any other value counts as
    // a refusal.
    if (p1 == 2 || p1 == 4) {
        Answered(true);
        if (zhaoMu100) {
            ++rewardNum;
            // The summoning and its timers start once, with the first of the results. Those that
            // follow only add their text while it plays.
            if (rewardNum == 1) {
                Summon();
                Schedule(kHundredResult, kResultDelay, &ZhaoMuPanel::OpenHundredResult);
                Schedule(kSkip, kSkipDelay, &ZhaoMuPanel::ShowSkip);
                if (TweenController* t = tc.Get()) t->PlayForward();
            }
            // The second test covers refused pulls: with 3 of 10 refused rewardNum stops at 7, but
            // pending still reaches 0.
            if (rewardNum >= 10 || pending == 0) ifClick = false;
            // Each result is put behind a '#', so "8|12|1" and "8|15|1" give "#8|12|1#8|15|1",
            // with the separator at the very start.
            rewardStr += "#" + tip.param2;
            return;
        }
        Summon();
        shilianDrop = tip.param2;
        HeroFirstGetManager& pops = HeroFirstGetManager::Instance();
        pops.delayStart = false;
        // The new heroes held since the send are taken out of the pop-up queue and handed to the
        // result panel by OpenTenResult. They wait in resultHeros, from where OnDestroyed queues
        // them again if the screen goes first.
        std::vector<StaticHeroVo> held = pops.RemoveDelays();
        resultHeros.insert(resultHeros.end(), held.begin(), held.end());
        // A summoning may still be running from an earlier ten pull; its timer goes, so that the
        // result opens at the end of this one.
        Cancel(kTenResult);
        Schedule(kTenResult, kResultDelay, &ZhaoMuPanel::OpenTenResult);
        Schedule(kSkip, kSkipDelay, &ZhaoMuPanel::ShowSkip);
        if (TweenController* t = tc.Get()) t->PlayForward();
        return;
    }
    if (p1 == 1 || p1 == 3) {
        Answered(true);
        int32_t type = 0;
        // Only the type of the first entry is wanted here: 8 is a hero, and a text that cannot be
        // parsed leaves 0, which takes the error branch.
        RecruitUi::FirstHero(tip.param2, &type);
        HeroFirstGetManager& pops = HeroFirstGetManager::Instance();
        if (type != 8) {
            // Answered all the same: the buttons must not stay dead.
            plat::Log::Error("ZhaoMuPanel: single pull result without a hero: " + tip.param2);
            ifClick = false;
            return;
        }
        pops.delayStart = false;
        pops.RemoveDelays(); // the single result shows its hero itself, new or not
        ifClick = false;
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhaoMuRewardPanel);
        if (auto* p = go ? go->GetComponent<ZHaoMuRewardPanel>() : nullptr) p->Create(tip.param2);
        return;
    }
    // A refusal (not enough diamonds, a closed pool...): its tip is the panel manager's.
    Answered(false);
    // Refusals end the wait only when no other pull is open. In a hundred pull the remaining
    // answers are still awaited.
    if (pending == 0) Release(false);
}

// Plays the summoning once and queues the idle loop behind it, so the figure does not freeze on
// the last frame. The sound source is kept for the skip button to stop.
void ZhaoMuPanel::Summon() {
    if (plat::SkeletonPlayer* a = anim.Get()) {
        a->SetAnimation(0, "10lianchou", false);
        a->AddAnimation(0, "xunhuan", true, 0);
    }
    if (AudioManager::instance) yinxiaoSource = AudioManager::instance->PlayYinXiao("10qianbanduan", nullptr, true);
    RecruitUi::Effect("Effects/ZhaoMuPanel/NEW/10lianchou", tsEft.Get());
}

void ZhaoMuPanel::ShowSkip() { ScreenKit::Show(btnSkip, true); }

// Takes the screen back to idle. The skip timer is cancelled too, or the button could appear after
// the summoning has ended.
void ZhaoMuPanel::EndSummon() {
    ScreenKit::Show(btnSkip, false);
    Cancel(kSkip);
    if (TweenController* t = tc.Get()) t->PlayReverse();
    if (plat::SkeletonPlayer* a = anim.Get()) a->SetAnimation(0, "xunhuan", true);
    RecruitUi::DestroyChildren(tsEft.Get());
}

// Reached by the timer or by the skip button; cancelling the timer first makes sure that only one
// of them opens the panel.
void ZhaoMuPanel::OpenTenResult() {
    Cancel(kTenResult);
    EndSummon();
    ifClick = false;
    std::vector<StaticHeroVo> heros;
    // The swap empties resultHeros, so OnDestroyed does not queue heroes that were already handed
    // on.
    heros.swap(resultHeros);
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhaoMuRewardTenPanel);
    auto* p = go ? go->GetComponent<ZhaoMuRewardTenPanel>() : nullptr;
    if (p) p->Create(shilianDrop, heros);
    else HeroFirstGetManager::Instance().Queue(heros); // no result panel: the pop-ups still show
}

// Shows the results gathered so far, which can be fewer than ten when pulls were refused or went
// unanswered.
void ZhaoMuPanel::OpenHundredResult() {
    Cancel(kHundredResult);
    EndSummon();
    ifClick = false;
    zhaoMu100 = false;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhaoMuReward100Panel);
    if (auto* p = go ? go->GetComponent<ZhaoMuReward100Panel>() : nullptr) p->Create(rewardStr);
}

// The callback holds a reference and not the bare pointer, so a timer firing after the panel has
// gone does nothing. Without a TimeLine nothing is scheduled.
void ZhaoMuPanel::Schedule(int key, float delay, void (ZhaoMuPanel::*fn)()) {
    TimeLine* tl = TimeLine::GetInstance();
    if (!tl) return;
    plat::Ref<ZhaoMuPanel> self(this);
    tl->AddTimeEvent(TimeLineCall::Keyed(this, std::uintptr_t(key), [self, fn](const EventParam&) {
                         if (ZhaoMuPanel* p = self.Get()) (p->*fn)();
                     }),
                     delay, {}, plat::ObjRef(gameObject()));
}

// The timer is found by panel and key alone, so the empty callback passed here does not matter.
void ZhaoMuPanel::Cancel(int key) {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall::Keyed(this, std::uintptr_t(key), {}));
}
