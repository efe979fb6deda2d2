/*
 * Draws the event's entry screen and leads from it into a run. Start asks the server for the event
 * data, and each state message comes in through OnStarted, which redraws everything and then
 * either takes an automatic step or, after StartRun set waitStart_, switches to the battle panel.
 * The run model holds the shared state, while the panel's own flags say what the next message
 * triggers. The title controls also listen to a second event, since the owned titles live in
 * another model.
 */
#include "pvp/battlefield/kuangye/KuangYeZhanChangPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hub/title/ChengHaoModel.h"
#include "platform/runtime/Log.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangBox.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/panels/args/AchievementPreviewArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticTitlePool.h"


namespace {
KuangYeZhanChangModel* Model() { return KuangYeZhanChangTraits::GetModel(); }

std::string TwoDigits(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The auto-play control is a tester's tool: a release build never wires it, whatever a
// downloaded template sets.
#ifdef NDEBUG
constexpr bool kAutoPlay = false;
#else
constexpr bool kAutoPlay = true;
#endif
} // namespace

// challengeTime also counts the run in progress, so that one is taken off outside START: a value
// of 2 means 2 runs done when idle and 1 during a run.
int KuangYeZhanChangPanel::RunsDone(const KuangYeZhanChangModel& m) {
    return m.nowState == ZhanChangState::START ? m.challengeTime : m.challengeTime - 1;
}

// An end time already past is clamped to 0. With 90,000,000 ms, s is 90000: 1 day and, from the
// remaining 3600 s, 1 hour, written as 1天01小时00分后结束.
std::string KuangYeZhanChangPanel::TimeLeft(int64_t ms) {
    const int64_t s = std::max<int64_t>(0, ms / 1000);
    const int64_t days = s / 86400, hours = s % 86400 / 3600;
    const int64_t rest = s % 3600;
    const int64_t minutes = (rest + 59) / 60;
    return std::to_string(days) + "天" + TwoDigits(hours) + "小时" + TwoDigits(minutes) + "分后结束";
}

void KuangYeZhanChangPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("boxes", boxes);
    v.Field("imgProgress", imgProgress);
    v.Field("btnLeave", btnLeave);
    v.Field("btnInfo", btnInfo);
    v.Field("btnGo", btnGo);
    v.Field("btnContinue", btnContinue);
    v.Field("startPt", startPt);
    v.Field("txtTime", txtTime);
    v.Field("txtChallengeTime", txtChallengeTime);
    v.Field("txtCanZhan", txtCanZhan);
    v.Field("txt12Win", txt12Win);
    v.Field("btnChaKanChengHao", btnChaKanChengHao);
    v.Field("btnLingQuChengHao", btnLingQuChengHao);
    v.Field("objYiLingQuChengHao", objYiLingQuChengHao);
    v.Field("btnTest", btnTest);
}

void KuangYeZhanChangPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnInfo.Get(), btnGo.Get(), btnContinue.Get(), btnLeave.Get(), btnChaKanChengHao.Get(),
                                btnLingQuChengHao.Get()})
        if (b) BindClick(b, "BtnClick", &KuangYeZhanChangPanel::BtnClick);
    if (btnTest) {
        if (kAutoPlay) BindClick(btnTest.Get(), "BtnClick", &KuangYeZhanChangPanel::BtnClick);
        else plat::Log::Error("KuangYeZhanChangPanel: btnTest is set but auto-play exists only in a debug build");
    }
    KuangYeZhanChangDataPacket ask;
    if (const GameMain* game = GameMain::instance) ask.serverId = game->serverVo.serverId;
    ScreenKit::Send(ask);
    listeners_.Add(KuangYeZhanChangModel::kPd, RefCallback(this, &KuangYeZhanChangPanel::OnStarted));
    listeners_.Add(Opcodes::RESPONSE_CHENGHAO, RefCallback(this, &KuangYeZhanChangPanel::ShowChengHao));
    ShowView();
    ShowChengHao();
}

void KuangYeZhanChangPanel::OnDestroyed() {
    // Unsubscribed first: the event raised below is one this panel listens to, and OnStarted must
    // not run while the panel is going away.
    listeners_.RemoveAll();
    // The red dots recompute from what this screen leaves behind.
    if (EventCenter::instance) EventCenter::instance->CallEvent(KuangYeZhanChangModel::kPd, {});
    BasePanel::OnDestroyed();
}

void KuangYeZhanChangPanel::Update() {
    BasePanel::Update();
    const KuangYeZhanChangModel* m = Model();
    if (m && txtTime) ScreenKit::Text(txtTime, TimeLeft(m->endTime - DataPool::ServerNow()));
}

void KuangYeZhanChangPanel::ShowView(const EventParam&) {
    const KuangYeZhanChangModel* m = Model();
    if (!m) return;
    // Box numbers start at 1, so boxes[0] gets 1 and opens after one run.
    for (size_t i = 0; i < boxes.size(); ++i)
        if (KuangYeZhanChangBox* box = boxes[i].Get()) box->Create(int(i) + 1);
    const int done = RunsDone(*m);
    if (imgProgress) imgProgress->SetFillAmount(float(done) / 3.0f);
    ScreenKit::Text(txtChallengeTime, std::to_string(done));
    ScreenKit::Text(txtCanZhan, "累计参战[65fffd]" + std::to_string(m->totalChallengeTime) + "[-]次");
    ScreenKit::Text(txt12Win, "12胜[65fffd]" + std::to_string(m->totalWin12Time) + "[-]次");
    const bool idle = m->nowState == ZhanChangState::START;
    ScreenKit::Show(btnGo, idle);
    ScreenKit::Show(btnContinue, !idle);
    // With challengeTime 3, startPt shows only while the third run is in progress; back in START
    // all three are done.
    ScreenKit::Show(startPt, m->challengeTime < 3 || (m->challengeTime == 3 && !idle));
}

bool KuangYeZhanChangPanel::TitleOwned() const {
    const KuangYeZhanChangModel* m = Model();
    const DataPool* pool = DataPool::instance;
    const ChengHaoModel* titles = pool ? pool->chenghaoModel.get() : nullptr;
    return m && titles && std::find(titles->chIds.begin(), titles->chIds.end(), m->chenghaoId) != titles->chIds.end();
}

void KuangYeZhanChangPanel::ShowChengHao(const EventParam&) {
    const KuangYeZhanChangModel* m = Model();
    if (!m) return;
    const bool owned = TitleOwned();
    // The three title controls exclude one another: owned comes first, then 12 wins or more make
    // the title claimable, and with 11 the preview button remains.
    const bool claimable = !owned && m->totalWin12Time > 11;
    ScreenKit::Show(objYiLingQuChengHao, owned);
    ScreenKit::Show(btnLingQuChengHao, claimable);
    ScreenKit::Show(btnChaKanChengHao, !owned && !claimable);
}

void KuangYeZhanChangPanel::BtnClick(plat::GameObject* btn) {
    const KuangYeZhanChangModel* m = Model();
    if (!btn || !m) return;
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::KuangYeZhanChangRulePanel);
    } else if (btn == btnGo.Get() || btn == btnContinue.Get()) {
        if (m->endTime < DataPool::ServerNow()) ScreenKit::Tip("活动已结束");
        else if (m->nowState == ZhanChangState::START) StartRun();
        else {
            // A run already in progress needs no packet, so the battle panel opens at once.
            ScreenKit::Close(panelId);
            ScreenKit::Open(PANEL_ID::KuangYeZhanChangBattlePanel);
        }
    } else if (btn == btnLeave.Get()) {
        ScreenKit::Close(PANEL_ID::KuangYeZhanChangBattlePanel);
        ScreenKit::Close(panelId);
    } else if (btn == btnChaKanChengHao.Get()) {
        const StaticDataPool* tables = StaticDataPool::instance;
        const StaticTitleVo* row = tables && tables->staticTitlePool ? tables->staticTitlePool->GetStaticDataVo(m->chenghaoId) : nullptr;
        ScreenKit::Open(AchievementPreviewArgs{row});
    } else if (btn == btnLingQuChengHao.Get()) {
        // The conditions are tested again because the button shows the state of the last redraw.
        if (!TitleOwned() && m->totalWin12Time > 11) {
            KuangYeZhanChangChengHaoPacket pkt;
            ScreenKit::Send(pkt);
        }
    } else if (btn == btnTest.Get() && kAutoPlay) {
        autoPlay_ = true;
        // START is sent from here because AutoStep reads that state as the end of a run and sends
        // nothing.
        if (m->nowState == ZhanChangState::START) {
            KuangYeZhanChangPacket pkt;
            pkt.operate = ZhanChangState::START;
            ScreenKit::Send(pkt);
        } else {
            AutoStep();
        }
    }
}

void KuangYeZhanChangPanel::StartRun() {
    KuangYeZhanChangPacket pkt;
    pkt.operate = ZhanChangState::START;
    ScreenKit::Send(pkt);
    // The battle panel waits for the server: waitStart_ lets OnStarted switch on the next state
    // message, and the disabled button keeps a second tap from sending another start.
    ScreenKit::Clickable(btnGo.Get(), false);
    waitStart_ = true;
}

// Every state message: the redraws, then the run hub when a start was sent, then the next
// automatic step when auto-play runs.
void KuangYeZhanChangPanel::OnStarted(const EventParam&) {
    ShowView();
    ShowChengHao();
    // Auto-play returns before the switch below, which keeps this panel open to receive the
    // messages that drive the steps.
    if (autoPlay_) {
        AutoStep();
        return;
    }
    if (!waitStart_) return;
    waitStart_ = false;
    ScreenKit::Close(panelId);
    ScreenKit::Open(PANEL_ID::KuangYeZhanChangBattlePanel);
}

// Each call answers one state, and the message that follows calls it again through OnStarted. A
// branch that returns without sending leaves the run where it is.
void KuangYeZhanChangPanel::AutoStep(const EventParam&) {
    const KuangYeZhanChangModel* m = Model();
    if (!m) return;
    const int state = m->nowState;
    KuangYeZhanChangPacket pkt;
    pkt.operate = state;
    if (ZhanChangState::IsChuShi(state) || state == ZhanChangState::ZHAOMU) {
        if (m->nowSelectIds.empty()) return;
        pkt.id = m->nowSelectIds.front();
    } else if (state == ZhanChangState::START_BATTLE) {
        if (m->heros.size() < 6) return;
        // The line-up goes out before the start request at the end of the function. It takes the
        // first 6 heroes in list order, with 0 for a null entry.
        KuangYeZhanChangBuZhenPacket line;
        for (size_t i = 0; i < 6; ++i) line.duiwu.push_back(m->heros[i] ? m->heros[i]->templateId : 0);
        ScreenKit::Send(line);
    } else if (state >= ZhanChangState::QUANXUAN_1 && state <= ZhanChangState::QUANXUAN_3) {
        const StaticHeroPool* table = KuangYeZhanChangTraits::HeroPool();
        if (!table) return;
        const auto& rows = table->GetAllHero();
        // Takes the first hero of the table that the run does not hold yet, so no duplicate is
        // asked for.
        auto it = std::find_if(rows.begin(), rows.end(), [m](const StaticHeroVo& r) { return !m->GetHero(r.templeteId); });
        if (it == rows.end()) return;
        pkt.id = it->templeteId;
    } else if (state == ZhanChangState::SHIJIAN) {
        // The id here is a state value, not a hero: it names ZHAOMU, a state the first branch
        // answers with an offered hero.
        pkt.id = ZhanChangState::ZHAOMU;
    } else if (state == ZhanChangState::START) {
        ScreenKit::Tip("自动挑战结束");
        return;
    } else {
        return; // awakening and blessings wait for the player
    }
    ScreenKit::Send(pkt);
}
