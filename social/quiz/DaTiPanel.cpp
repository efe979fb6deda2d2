/*
 * Redraws the quiz screen from the model and turns its buttons into requests. Start binds the
 * buttons, adds the listeners and draws once; after that each quiz message runs ShowView, while
 * role and package messages refresh only the exchange part. ShowView closes the panel outside the
 * event window and sets `ifFrame`, which tells Update whether a question's clock is running. Score
 * and attempts are not changed here after a request; the screen waits for the next state.
 */
#include "social/quiz/DaTiPanel.h"

#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "core/Opcodes.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "social/SocialUi.h"
#include "social/quiz/DaTiBox.h"
#include "social/quiz/DaTiModel.h"
#include "social/quiz/DaTiPacket.h"
#include "startup/config/StaticDaTiPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {


const DaTiModel* Model() { return DataPool::instance ? DataPool::instance->datiModel.get() : nullptr; }

const StaticDaTiVo* Settings() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticDaTiPool ? t->staticDaTiPool->GetStaticDataVo() : nullptr;
}

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

} // namespace

std::string DaTiPanel::HuoDongTime(int64_t startMs, int64_t endMs) {
    auto date = [](int64_t ms) {
        const MyDateTime d(ms / 1000, 8);
        return Two(d._month) + "/" + Two(d._day) + "/" + std::to_string(d._year);
    };
    // One second is taken off the end so that a window closing at midnight shows its last full
    // day: an end of 00:00:00 on 8 March prints as 03/07.
    return date(startMs) + "-" + date(endMs - 1000);
}

std::string DaTiPanel::GoldText(int64_t gold) {
    // The digit count picks the unit and division drops the rest: 99999 is printed whole, 123456
    // becomes "12万" and 123456789 becomes "1亿".
    const size_t digits = std::to_string(gold).size();
    if (digits < 6) return std::to_string(gold);
    if (digits < 9) return std::to_string(gold / 10000) + "万";
    return std::to_string(gold / 100000000) + "亿";
}

void DaTiPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnA", btnA);
    v.Field("btnB", btnB);
    v.Field("btnC", btnC);
    v.Field("txtA", txtA);
    v.Field("txtB", txtB);
    v.Field("txtC", txtC);
    v.Field("txtQuestion", txtQuestion);
    v.Field("groupQuestion", groupQuestion);
    v.Field("btnStart", btnStart);
    v.Field("txtTimeCount", txtTimeCount);
    v.Field("txtTime", txtTime);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtProgress", txtProgress);
    v.Field("imgProgress", imgProgress);
    v.Field("txtAll", txtAll);
    v.Field("txtRight", txtRight);
    v.Field("txtTotalTime", txtTotalTime);
    v.Field("txtHuoDongTime", txtHuoDongTime);
    v.Field("boxes", boxes);
    v.Field("btnInfo", btnInfo);
    v.Field("btnRank", btnRank);
    v.Field("groupDrops", groupDrops);
    v.Field("drops", drops);
    v.Field("btnExchange", btnExchange);
    v.Field("txtJinBi", txtJinBi);
    v.Field("txtWuJinBi", txtWuJinBi);
    v.Field("txtJingJiBi", txtJingJiBi);
    v.Field("txtJiBan", txtJiBan);
    v.Field("txtLaXiangBi", txtLaXiangBi);
}

void DaTiPanel::Start() {
    for (auto* b : {btnA.Get(), btnB.Get(), btnC.Get(), btnInfo.Get(), btnStart.Get(), btnRank.Get(), btnExchange.Get()})
        BindClick(b, "BtnClick", &DaTiPanel::BtnClick);
    // The price targets share the button handler, which finds the tapped one by comparing it with
    // this list.
    for (const auto& g : groupDrops) BindClick(g.Get(), "BtnClick", &DaTiPanel::BtnClick);
    // A price icon sits on its target: its tap exchanges instead of showing the item.
    for (size_t k = 0; k < drops.size() && k < groupDrops.size(); ++k)
        if (DropItem* icon = drops[k].Get())
            BindTap(this, icon->gameObject(), "OnPriceIconClick", [k](DaTiPanel& p) { p.BtnClick(p.groupDrops[k].Get()); });
    listeners_.Add(DaTiModel::kPd, RefCallback(this, &DaTiPanel::ShowView));
    listeners_.Add(Opcodes::RESPONSE_ROLE_INFO, RefCallback(this, &DaTiPanel::RefreshExchange));
    listeners_.Add(Opcodes::RESPONSE_PACKAGE, RefCallback(this, &DaTiPanel::RefreshExchange));
    // The dates are written only here; ShowView does not refresh them.
    if (const DaTiModel* m = Model()) ScreenKit::Text(txtHuoDongTime, HuoDongTime(m->startTime, m->endTime));
    ShowView();
}

void DaTiPanel::OnDestroyed() {
    listeners_.RemoveAll();
    SocialUi::RaiseCloseMainBtns(gameObject());
    BasePanel::OnDestroyed();
}

bool DaTiPanel::CloseOutsideWindow() {
    const DaTiModel* m = Model();
    // Both ends are excluded, so a server time equal to the start or the end closes the panel. A
    // missing model counts as outside too.
    if (m && m->InWindow(DataPool::ServerNow())) return false;
    // Stops the clock at once, so Update does nothing if it still runs before the panel is gone.
    ifFrame = false;
    ScreenKit::Close(PANEL_ID::DaTiPanel);
    return true;
}

void DaTiPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        RefreshExchange();
        const DaTiModel* m = Model();
        // The model is tested first, so without one the draw just stops, whereas
        // CloseOutsideWindow would close the panel.
        if (!m || CloseOutsideWindow()) return;
        // Answer switches off the button it sent from; a new state makes all three usable again.
        for (auto* b : {btnA.Get(), btnB.Get(), btnC.Get()}) ScreenKit::Clickable(b, true);
        SetExchangeTargets(true);
        // A negative value means no exchange is awaited. With 2 stored, a message with `buyTimes`
        // at 3 shows the tip, and the reset keeps later messages from repeating it.
        if (sentAtBuyTimes_ >= 0 && m->buyTimes > sentAtBuyTimes_) {
            sentAtBuyTimes_ = -1;
            ScreenKit::Tip("兑换成功！");
        }
        for (size_t k = 0; k < boxes.size(); ++k)
            if (DaTiBox* box = boxes[k].Get()) box->Create(int32_t(k + 1));
        const StaticDaTiVo* row = Settings();
        ScreenKit::Text(txtAll, std::to_string(m->datiNum));
        ScreenKit::Text(txtRight, std::to_string(m->datiTrueNum));
        // The fifth score target is the full bar: 30 points of 120 fill a quarter. The casts keep
        // the fraction that integer division would drop, and a missing row or a target of 0 leaves
        // the bar empty instead of dividing by zero.
        if (plat::UISprite* bar = imgProgress.Get())
            bar->SetFillAmount(row && row->jifen5 > 0 ? float(m->jifen) / float(row->jifen5) : 0.f);
        ScreenKit::Text(txtProgress, std::to_string(m->jifen));
        ScreenKit::Text(txtJiFen, std::to_string(m->jifen));
        ScreenKit::Text(txtTime, std::to_string(m->canDaTiTimes) + "/" + std::to_string(row ? row->freeTime : 0));
        ScreenKit::Text(txtTotalTime, DaTiModel::TimeText(m->totalTime, DaTiModel::kHourScreen));
        const bool asking = m->answerStartime != 0;
        ScreenKit::Show(groupQuestion, asking);
        ScreenKit::Show(btnStart, !asking);
        // Must be set before the Update call below, which returns at once while it is false.
        ifFrame = asking;
        if (!asking) return;
        ScreenKit::Text(txtQuestion, m->content);
        ScreenKit::Text(txtA, m->answer1);
        ScreenKit::Text(txtB, m->answer2);
        ScreenKit::Text(txtC, m->answer3);
        // Draws the elapsed time now, so the label does not show an old value beside the new
        // question.
        Update();
    });
}

void DaTiPanel::Update() {
    const DaTiModel* m = Model();
    if (!ifFrame || !m) return;
    // Worked out afresh from the server time on each call, so no error builds up between calls. If
    // the start lies slightly ahead of that time, the negative difference reads "0秒".
    ScreenKit::Text(txtTimeCount, DaTiModel::TimeText(DataPool::ServerNow() - m->answerStartime, DaTiModel::kHourScreen));
}

void DaTiPanel::BtnClick(plat::GameObject* btn) {
    const DaTiModel* m = Model();
    // A null button is refused first, as it would otherwise match the first reference that is not
    // set.
    if (!btn || !m) return;
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::DaTiInfoPanel);
    } else if (btn == btnRank.Get()) {
        ScreenKit::Open(PANEL_ID::DaTiRankingPanel);
    } else if (btn == btnStart.Get()) {
        // With no attempts left the player gets a tip and no request is sent.
        if (m->canDaTiTimes < 1) return ScreenKit::Tip("答题次数不足");
        DaTiPacket pkt(DaTiPacket::OPERATE_START_ANSWER, 0);
        ScreenKit::Send(pkt);
    } else if (btn == btnA.Get()) {
        Answer(1, btn);
    } else if (btn == btnB.Get()) {
        Answer(2, btn);
    } else if (btn == btnC.Get()) {
        Answer(3, btn);
    } else if (btn == btnExchange.Get()) {
        OpenHerbChoice();
    } else {
        // Bounded by both the list and `kExchanges`, so the index handed on is valid for either.
        for (size_t k = 0; k < groupDrops.size() && k < size_t(kExchanges); ++k)
            if (btn == groupDrops[k].Get()) return ExchangeClick(int(k));
    }
}

void DaTiPanel::Answer(int which, plat::GameObject* btn) {
    const DaTiModel* m = Model();
    // The collider doubles as the "already sent" mark of its button.
    auto* collider = btn->GetComponent<plat::BoxCollider>();
    // One answer button sends once until the server's next state.
    if (!m || (collider && !collider->enabled())) return;
    DaTiPacket pkt(DaTiPacket::OPERATE_END_ANSWER, which);
    ScreenKit::Send(pkt);
    // Stored while the question's start time is still in the model, since the next message
    // replaces it.
    if (DataPool::instance) DataPool::instance->datiTime = DataPool::ServerNow() - m->answerStartime;
    if (collider) collider->SetEnabled(false);
}
