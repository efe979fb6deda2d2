/*
 * Draws the battlefield entry screen from the shared run model and turns its taps into start
 * packets or panel changes. Start asks the server for the current state and subscribes to the
 * state event, and each such event redraws through OnStarted. Regular and practice starts both go
 * through StartRun, which sends the packet and sets waitStart; the next state event then swaps
 * this panel for the run hub. A run already under way needs no packet, so its path opens the hub
 * directly.
 */
#include "pvp/battlefield/panels/ZhanChangPanel.h"

#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/UIManager.h"

namespace {
ZhanChangModel* Model() { return ZhanChangTraits::GetModel(); }
} // namespace

void ZhanChangPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnLeave", btnLeave);
    v.Field("btnInfo", btnInfo);
    v.Field("btnShop", btnShop);
    v.Field("btnGo", btnGo);
    v.Field("btnContinue", btnContinue);
    v.Field("btnLianXi", btnLianXi);
    v.Field("shopPt", shopPt);
    v.Field("startPt", startPt);
    v.Field("objWeiKaiShi", objWeiKaiShi);
    v.Field("txtTime", txtTime);
    v.Field("txtLianXiNum", txtLianXiNum);
}

void ZhanChangPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnLeave.Get(), btnInfo.Get(), btnShop.Get(), btnGo.Get(), btnContinue.Get(), btnLianXi.Get()})
        if (b) BindClick(b, "BtnClick", &ZhanChangPanel::BtnClick);
    ZhanChangDataPacket ask;
    if (const GameMain* game = GameMain::instance) ask.serverId = game->serverVo.serverId;
    ScreenKit::Send(ask);
    listeners_.Add(ZhanChangModel::kPd, RefCallback(this, &ZhanChangPanel::OnStarted));
    ShowView();
}

void ZhanChangPanel::OnDestroyed() {
    // This panel's own subscription goes first, so the event raised below cannot redraw a panel
    // that is being destroyed.
    listeners_.RemoveAll();
    // The remaining listeners (the red dots) read the model and the keys this screen wrote.
    if (EventCenter::instance) EventCenter::instance->CallEvent(ZhanChangModel::kPd, {});
    BasePanel::OnDestroyed();
}

void ZhanChangPanel::ShowView(const EventParam&) {
    const ZhanChangModel* m = Model();
    if (!m) return;
    ScreenKit::Text(txtLianXiNum, std::to_string(m->zhanchangLianxiTime));
    week = ZhanChangUi::Weekday();
    const bool open = week >= 6;
    const bool inRun = m->nowState != ZhanChangState::START;
    ScreenKit::Show(objWeiKaiShi, !open);
    ScreenKit::Show(txtTime, open);
    if (open) ScreenKit::Text(txtTime, "[b87355]今日剩余进入次数: [00ffc0]" + std::to_string(m->challengeTime));
    // Exactly one of btnGo and btnContinue shows. With a run open on a Wednesday (week 3), open is
    // false, so btnGo shows and its tap only gives a tip; on Saturday (week 6) the same run shows
    // btnContinue.
    ScreenKit::Show(btnGo, !open || !inRun);
    ScreenKit::Show(btnContinue, open && inRun);
    // Any stored text counts as seen, so the "false" that BtnClick writes puts this dot out.
    ScreenKit::Show(shopPt, m->chuanqibi > 0 && localStorage::getItem(ZhanChangUi::Key("ZhanChangShopTip")).empty());
    ScreenKit::Show(startPt, open && (m->challengeTime > 0 || inRun));
}

void ZhanChangPanel::BtnClick(plat::GameObject* btn) {
    const ZhanChangModel* m = Model();
    if (!btn || !m) return;
    UIManager* ui = UIManager::instance;
    plat::Ref<ZhanChangPanel> self(this);
    // Wraps StartRun for a dialog button. The answer comes later, when the panel may be gone, so
    // the callback looks it up again through self.
    auto start = [self](int operate) {
        return CallBackFunctionWithObject::Keyed(self.Get(), uintptr_t(operate), [self, operate](const EventParam&) {
            if (auto* p = self.Get()) p->StartRun(operate);
        });
    };
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::ZhanChangRulePanel);
    } else if (btn == btnShop.Get()) {
        ScreenKit::Open(PANEL_ID::ZhanChangShopPanel);
        if (shopPt && shopPt->activeSelf()) {
            ScreenKit::Show(shopPt, false);
            localStorage::setItem(ZhanChangUi::Key("ZhanChangShopTip"), "false");
        }
    } else if (btn == btnGo.Get() || btn == btnContinue.Get()) {
        // The day is read afresh here, since week is only as recent as the last redraw.
        if (!ZhanChangUi::Weekend()) {
            ScreenKit::Tip("每周六、日开启战斗");
        } else if (m->zhanchangLianxiMode) {
            if (ui)
                ui->CreateConfirmPanel("踏入战场将清除练习模式下当前保存的进度，是否确认。", start(ZhanChangState::START), {}, {}, {},
                                       "提示", "确认", "取消");
        } else if (m->nowState == ZhanChangState::START) {
            const std::string key = ZhanChangUi::Key("zhanchanglianxiTip");
            // Read before the key is written, or the question would never be asked. With
            // totalBattleTime 0 and no key, the first tap asks and the second goes straight to
            // StartRun.
            const bool asked = !localStorage::getItem(key).empty();
            localStorage::setItem(key, "true");
            if (m->totalBattleTime > 0 || asked) StartRun(ZhanChangState::START);
            else if (ui)
                ui->CreateConfirmPanel("建议先进行练习模式，练习模式无奖励也不会消耗正式战斗次数，是否进入练习模式？",
                                       start(ZhanChangState::START), {}, start(ZhanChangState::LIANXI), {}, "提示", "踏入战场",
                                       "前往练习");
        } else {
            ScreenKit::Close(panelId);
            ScreenKit::Open(PANEL_ID::ZhanChangBattlePanel);
        }
    } else if (btn == btnLianXi.Get()) {
        Practice();
    } else if (btn == btnLeave.Get()) {
        ScreenKit::Close(PANEL_ID::ZhanChangBattlePanel);
        ScreenKit::Close(panelId);
    }
}

// Relies on BtnClick having checked the model. A practice run already on is resumed without a
// packet, and a new one starts only while nowState is START.
void ZhanChangPanel::Practice() {
    const ZhanChangModel* m = Model();
    if (m->zhanchangLianxiMode) {
        ScreenKit::Close(panelId);
        ScreenKit::Open(PANEL_ID::ZhanChangBattlePanel);
    } else if (m->nowState == ZhanChangState::START) {
        StartRun(ZhanChangState::LIANXI);
    } else {
        ScreenKit::Tip("传奇战场中还有尚未结束的战斗，练习模式暂时无法使用");
        ScreenKit::Tip("请尽快踏入战场。");
    }
}

void ZhanChangPanel::StartRun(int operate) {
    const ZhanChangModel* m = Model();
    if (!m) return;
    // Each kind of run has its own counter: 1 left passes, 0 gives the tip and sends nothing.
    if (operate == ZhanChangState::LIANXI ? m->zhanchangLianxiTime < 1 : m->challengeTime < 1) {
        ScreenKit::Tip(operate == ZhanChangState::LIANXI ? "剩余练习次数不足" : "挑战次数不足");
        return;
    }
    ZhanChangPacket pkt;
    pkt.operate = operate;
    ScreenKit::Send(pkt);
    ScreenKit::Clickable(btnGo.Get(), false);
    ScreenKit::Clickable(btnLianXi.Get(), false);
    waitStart = true;
}

void ZhanChangPanel::OnStarted(const EventParam&) {
    ShowView();
    if (!waitStart) return;
    // Cleared before the switch so that one start opens the hub once; later state events stop at
    // the redraw.
    waitStart = false;
    ScreenKit::Close(panelId);
    ScreenKit::Open(PANEL_ID::ZhanChangBattlePanel);
}
