/*
 * Draws the maze hub from the model and sends the requests for start, chest and sweep. Both maze
 * messages redraw it through Show, which fills the node bars only on the first draw that finds a
 * model. After that UpdateEventBar sets the bars for a scroll and plays the tweens, and the end of
 * tp3 calls InitEventBar to put them back at rest. The requests change nothing in the model here,
 * so the numbers move when an answer arrives.
 */
#include "expedition/maze/YuanZhengPanel.h"

#include <string>

#include "campaign/level/FubenModel.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengEventBar.h"
#include "expedition/maze/YuanZhengHeroCell.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPacket.h"
#include "ui/panels/args/BoxInfoArgs.h"
#include "ui/panels/args/ShopArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "startup/config/StaticYuanZhengEventPool.h"

namespace {
// The event row whose reward text Chest turns into the preview.
constexpr int32_t kChestRow = 1000001;

// Rewinds each tween and then plays it or holds it still. The rewind comes first in both cases, so
// a bar left at the end of a scroll returns to its starting place.
void SetTweens(std::initializer_list<plat::Tween*> tweens, bool play) {
    for (plat::Tween* t : tweens) {
        if (!t) continue;
        t->ResetToBeginning();
        if (play)
            t->PlayForward();
        else
            t->SetEnabled(false);
    }
}
} // namespace

void YuanZhengPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("eventBar0", eventBar0);
    v.Field("eventBar1", eventBar1);
    v.Field("eventBar2", eventBar2);
    v.Field("eventBar3", eventBar3);
    v.Field("tp0", tp0);
    v.Field("tp1", tp1);
    v.Field("tp2", tp2);
    v.Field("tp3", tp3);
    v.Field("ts0", ts0);
    v.Field("ts1", ts1);
    v.Field("ts2", ts2);
    v.Field("ts3", ts3);
    v.Field("buttonTp", buttonTp);
    v.Field("heros", heros);
    v.Field("txtCoin", txtCoin);
    v.Field("txtTime", txtTime);
    v.Field("txtStep", txtStep);
    v.Field("groupStart", groupStart);
    v.Field("startPt", startPt);
    v.Field("peizhiPt", peizhiPt);
    v.Field("buzhenPt", buzhenPt);
    v.Field("boxPt", boxPt);
    v.Field("jiantouPt", jiantouPt);
    v.Field("jiantouPt1", jiantouPt1);
    v.Field("imgBox", imgBox);
    v.Field("eftBox", eftBox);
    v.Field("btnSaoDang0", btnSaoDang0);
    v.Field("btnSaoDang1", btnSaoDang1);
    v.Field("btnjiantoushang", btnjiantoushang);
    v.Field("btnjiantouxia", btnjiantouxia);
    v.Field("btnBack0", btnBack0);
    v.Field("btnConfig", btnConfig);
    v.Field("btnStart", btnStart);
    v.Field("btnBuZhen", btnBuZhen);
    v.Field("btnBuff", btnBuff);
    v.Field("btnReward", btnReward);
    v.Field("btnInfo", btnInfo);
    v.Field("btnInfo0", btnInfo0);
    v.Field("btnShop", btnShop);
    v.Field("btnBox", btnBox);
    v.Field("btnButtons", btnButtons);
}

// The role id in front gives each role on a shared device its own first-time hint.
std::string YuanZhengPanel::TrayKey() {
    return (DataPool::instance ? DataPool::instance->roleVo.roleId : std::string()) + "yuanzhengjiantou";
}

// Stage 1200 itself does not open the sweep but 1201 does, and so does any rebirth above 0
// whatever the stage. A missing model counts as 0.
bool YuanZhengPanel::SaoDangOpen() {
    const DataPool* pool = DataPool::instance;
    if (!pool) return false;
    const int32_t stage = pool->fubenModel ? pool->fubenModel->guajiLevel : 0;
    const int32_t rebirth = pool->zhuanShenModel ? pool->zhuanShenModel->zhuanshen : 0;
    return stage > 1200 || rebirth > 0;
}

void YuanZhengPanel::Start() {
    BasePanel::Start();
    if (plat::TweenPosition* t = buttonTp.Get()) {
        // The template's two ends are copied here because Tray overwrites them on the tween with
        // every press and needs the originals to tell folded from unfolded.
        from = t->from;
        to = t->to;
        // Folded, the tray is out of sight: its buttons repeat the ones on the screen.
        t->gameObject()->SetActive(ifUp);
    }
    ScreenKit::Show(btnjiantouxia, false);
    ScreenKit::Show(btnjiantoushang, true);
    for (auto* b : {&btnConfig, &btnStart, &btnBuZhen, &btnBuff, &btnReward, &btnInfo, &btnInfo0, &btnShop, &btnBox,
                    &btnSaoDang0, &btnSaoDang1, &btnButtons})
        BindClick(b->Get(), "BtnClick", &YuanZhengPanel::BtnClick);
    BindClick(btnBack0.Get(), "ClickCloseBg", &YuanZhengPanel::ClickCloseBg);
    listeners_.Add(YuanZhengModel::kPdBuZhen, RefCallback(this, &YuanZhengPanel::Show));
    listeners_.Add(Opcodes::RESPONSE_YUANZHENG, RefCallback(this, &YuanZhengPanel::Show));
    // The bars scroll on this event and not on the 1106 itself, so Show can refresh the numbers
    // without moving the nodes.
    listeners_.Add(GameEventTypeDefine::YuanZhengEventBarUpdate, RefCallback(this, &YuanZhengPanel::UpdateEventBar));
    // This looks at the effects the model already holds on entry; Show does not repeat the check.
    if (const YuanZhengModel* m = MazeUi::Model())
        for (const YuanZhengEftVo& e : m->eftList)
            if (e.eftId == YuanZhengModel::kReviveEft) ScreenKit::Open(PANEL_ID::YuanZhengRevivePanel);
    // The tween may finish after the panel is gone, so the callback holds a Ref and acts only if
    // it still resolves.
    plat::Ref<YuanZhengPanel> self(this);
    // Only tp3 reports the end of the scroll. InitEventBar then rewinds all eight tweens, cutting
    // short one that runs longer than tp3.
    if (plat::TweenPosition* t = tp3.Get())
        t->SetOnFinished([self] {
            if (YuanZhengPanel* p = self.Get()) p->InitEventBar();
        });
    Show(EventParam());
}

void YuanZhengPanel::Show(const EventParam&) {
    const YuanZhengModel* m = MazeUi::Model();
    if (!m) return;
    const bool open = SaoDangOpen();
    MazeUi::Grey(btnSaoDang0.Get(), !open);
    MazeUi::Grey(btnSaoDang1.Get(), !open);
    ScreenKit::Show(groupStart, !m->start);
    // Before a run exactly one of the two marks is lit: startPt with 18 heroes, peizhiPt with any
    // other number.
    if (!m->start) {
        const bool full = m->heroIndexs.size() == 18;
        ScreenKit::Show(startPt, full);
        ScreenKit::Show(peizhiPt, !full);
    }
    const DataPool* pool = DataPool::instance;
    ScreenKit::Text(txtCoin, std::to_string(pool ? pool->roleVo.yuanzhengBi : 0));
    ScreenKit::Text(txtTime, std::to_string(m->times) + "/10");
    // Step 250 with hadStep 200 reads 50/100. With hadStep 100 it reads 150/100, so the figure can
    // pass 100 while a chest is due.
    ScreenKit::Text(txtStep, std::to_string(m->step - m->hadStep) + "/100");
    for (size_t i = 0; i < heros.size(); ++i)
        if (YuanZhengHeroCell* c = heros[i].Get()) c->Create(i < m->zhenrong.size() ? m->zhenrong[i] : 0, true, false);
    // A later Show may fall in the middle of a scroll, where InitEventBar would rewind the tweens,
    // hence the flag. It is cleared only here, after the check for a model.
    if (firstInit) {
        InitEventBar();
        firstInit = false;
    }
    ScreenKit::Show(buzhenPt, m->times > 0 && MazeUi::BuZhenHint());
    // Whole hundreds are compared, not the difference: step 210 with hadStep 190 is due (1 < 2)
    // though only 20 apart, while 290 with 200 is not. Chest must use the same test, or the lit
    // box and the press would disagree.
    const bool due = m->hadStep / 100 < m->step / 100;
    ScreenKit::Show(imgBox, !due);
    ScreenKit::Show(eftBox, due);
    ScreenKit::Show(boxPt, due);
    ScreenKit::Show(jiantouPt, due);
    ScreenKit::Show(jiantouPt1, localStorage::getItem(TrayKey()).empty());
}

void YuanZhengPanel::InitEventBar() {
    SetTweens({tp0.Get(), tp1.Get(), tp2.Get(), tp3.Get(), ts0.Get(), ts1.Get(), ts2.Get(), ts3.Get()}, false);
    const YuanZhengModel* m = MazeUi::Model();
    const int32_t now = m ? m->nowLine : 0;
    if (YuanZhengEventBar* b = eventBar3.Get()) b->Create(now);
    if (YuanZhengEventBar* b = eventBar2.Get()) b->Create(now + 1);
    if (YuanZhengEventBar* b = eventBar1.Get()) b->Create(now + 2);
    if (YuanZhengEventBar* b = eventBar0.Get()) b->Create(-1);
}

// Expects nowLine to have moved on by one already. Each bar first takes the line it showed before
// the step, so nothing jumps: with nowLine now 5, bars 3, 2 and 1 keep 4, 5 and 6 and bar 0 brings
// in 7. When the tweens end, InitEventBar hands 5, 6 and 7 to bars 3, 2 and 1.
void YuanZhengPanel::UpdateEventBar(const EventParam&) {
    const YuanZhengModel* m = MazeUi::Model();
    const int32_t now = m ? m->nowLine : 0;
    if (YuanZhengEventBar* b = eventBar3.Get()) b->Create(now - 1);
    if (YuanZhengEventBar* b = eventBar2.Get()) b->Create(now);
    if (YuanZhengEventBar* b = eventBar1.Get()) b->Create(now + 1);
    if (YuanZhengEventBar* b = eventBar0.Get()) b->Create(now + 2);
    if (!tp3.Get()) return InitEventBar(); // no scroll to wait for
    SetTweens({tp0.Get(), tp1.Get(), tp2.Get(), tp3.Get(), ts0.Get(), ts1.Get(), ts2.Get(), ts3.Get()}, true);
}

void YuanZhengPanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    // The object's name decides, not the field it is bound to, so a button renamed in the template
    // stops responding without an error.
    const std::string& n = go->name();
    if (n == "btnConfig") ScreenKit::Open(PANEL_ID::YuanZhengHeroChoosePanel);
    else if (n == "btnStart") StartRun();
    else if (n == "btnBuZhen") ScreenKit::Open(PANEL_ID::YuanZhengBuZhenPanel);
    else if (n == "btnBuff") ScreenKit::Open(PANEL_ID::YuanZhengBuffPanel);
    else if (n == "btnReward") ScreenKit::Open(PANEL_ID::YuanZhengRewardPanel);
    else if (n == "btnInfo" || n == "btnInfo0") ScreenKit::Open(PANEL_ID::YuanZhengInfoPanel);
    else if (n == "btnShop") ScreenKit::Open(ShopArgs{kShopTab});
    else if (n == "btnBox") Chest();
    else if (n == "btnSaoDang0" || n == "btnSaoDang1") Sweep();
    else if (n == "btnButtons") Tray();
}

void YuanZhengPanel::StartRun() {
    const YuanZhengModel* m = MazeUi::Model();
    const size_t n = m ? m->heroIndexs.size() : 0;
    if (n == 0) return ScreenKit::Tip("请先去配置伙伴");
    // From 1 to 17 heroes may still start; only the question differs, warning that the roster is
    // short.
    ScreenKit::Confirm(n >= 18 ? "开始远征之后不可进行配置，是否开始？" : "配置的伙伴未满18人，是否确定进入迷宫？", gameObject(), [] {
        YuanZhengPacket pkt(YuanZhengPacket::OPERATE_START);
        ScreenKit::Send(pkt);
    });
}

void YuanZhengPanel::Chest() {
    const YuanZhengModel* m = MazeUi::Model();
    if (!m) return;
    // Step 210 and hadStep 190 give 2 and 1, so the press claims a chest. Equal hundreds open the
    // preview, and hadStep ahead of step does neither.
    const int32_t a = m->step / 100, b = m->hadStep / 100;
    if (b < a) {
        YuanZhengPacket pkt(YuanZhengPacket::OPERATE_BOX);
        ScreenKit::Send(pkt);
        return;
    }
    if (b > a) return;
    const StaticYuanZhengEventVo* row = MazeUi::EventRow(kChestRow);
    if (!row) return; // no chest row: no preview
    std::string drops;
    size_t at = 0;
    const std::string& reward = row->reward;
    // The end of the text closes the last entry, after which at lies past size() and the loop
    // stops. A trailing # only yields an empty piece, which is skipped.
    while (at <= reward.size()) {
        size_t end = reward.find('#', at);
        if (end == std::string::npos) end = reward.size();
        const std::string entry = reward.substr(at, end - at);
        at = end + 1;
        if (entry.empty()) continue;
        std::string fields[3];
        size_t f = 0, s = 0;
        for (; f < 3; ++f) {
            const size_t bar = entry.find('|', s);
            fields[f] = entry.substr(s, bar == std::string::npos ? std::string::npos : bar - s);
            if (bar == std::string::npos) break;
            s = bar + 1;
        }
        // f is 2 after exactly three fields and 3 after more, as the loop breaks on the last
        // field. So "1|2|3|4#5|6" becomes "1|2|3#": the fourth field is cut and the two-field
        // entry dropped.
        if (f < 2) continue; // fewer than three fields
        drops += fields[0] + "|" + fields[1] + "|" + fields[2] + "#";
    }
    ScreenKit::Open(BoxInfoArgs{drops});
}

void YuanZhengPanel::Sweep() {
    // The test that greys the buttons is made again here, so a press while the sweep is closed
    // gets a tip and sends nothing.
    if (!SaoDangOpen()) return ScreenKit::Tip("通关6-200开启迷宫扫荡");
    const YuanZhengModel* m = MazeUi::Model();
    const int32_t t = m ? m->times : 0;
    if (t < 1) return ScreenKit::Tip("挑战次数不足");
    // The totals serve the text only: 3 attempts promise 450, 30000 and 1500. The request carries
    // none of these figures.
    const std::string text = "扫荡将消耗所有的战斗次数，进行" + std::to_string(t) + "次普通战斗，共可获得迷宫币x" +
                             std::to_string(t * 150) + "、金币x" + std::to_string(t * 10000) + "、羁绊x" + std::to_string(t * 500);
    ScreenKit::Confirm(text, gameObject(), [] {
        ScreenKit::Sound("25_ContinuousChallenge");
        YuanZhengPacket pkt(YuanZhengPacket::OPERATE_SAODANG);
        ScreenKit::Send(pkt);
    });
}

// One tween serves both directions by having its ends swapped. ifUp flips at the press, not when
// the slide ends, so a finish callback can see whether the tray has been pressed again.
void YuanZhengPanel::Tray() {
    ifUp = !ifUp;
    const bool up = ifUp;
    plat::Ref<YuanZhengPanel> self(this);
    if (plat::TweenPosition* t = buttonTp.Get()) {
        t->from = up ? from : to;
        t->to = up ? to : from;
        // The tray has to be active before it slides into view; when folding, it is hidden only
        // after the slide.
        if (up) t->gameObject()->SetActive(true);
        t->SetOnFinished([self, up] {
            if (YuanZhengPanel* p = self.Get()) {
                ScreenKit::Show(p->btnjiantouxia, up);
                ScreenKit::Show(p->btnjiantoushang, !up);
                // A press that unfolded it again meanwhile keeps it in sight.
                if (plat::TweenPosition* tray = p->buttonTp.Get(); tray && !p->ifUp)
                    tray->gameObject()->SetActive(false);
            }
        });
        // The rewind must follow the swap, so that the tray sets off from its new starting end.
        t->ResetToBeginning();
        t->PlayForward();
    }
    // On the first press the setting is stored before Show runs, because Show reads it to decide
    // whether the hint is still lit.
    if (localStorage::getItem(TrayKey()).empty()) {
        localStorage::setItem(TrayKey(), "1");
        Show(EventParam());
    }
}
