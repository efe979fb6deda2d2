/*
 * Offers effects to choose from and sends the pick to the server. A confirmed choice greys the
 * other icons, locks the buttons and plays the chosen icon's tweens, and the packet follows after
 * a delay. Each maze response runs two handlers: one redraws the offer, the other opens the
 * revival panel if the run holds that effect.
 */
#include "expedition/maze/TempleOfTheLightPanel.h"

#include <string>

#include "core/Opcodes.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengBuffIcon.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPacket.h"
#include "ui/widgets/ScreenKit.h"

void TempleOfTheLightPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("buffs", buffs);
    v.Field("btnChoose0", btnChoose0);
    v.Field("btnChoose1", btnChoose1);
    v.Field("btnChoose2", btnChoose2);
    v.Field("btnBuff", btnBuff);
}

void TempleOfTheLightPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnBuff, &btnChoose0, &btnChoose1, &btnChoose2})
        BindClick(b->Get(), "BtnClick", &TempleOfTheLightPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_YUANZHENG, RefCallback(this, &TempleOfTheLightPanel::OnResponse));
    listeners_.Add(Opcodes::RESPONSE_YUANZHENG, RefCallback(this, &TempleOfTheLightPanel::Redraw));
    // Runs the check once by hand, since the revival effect may already be in the model before a
    // response arrives.
    OnResponse();
}

void TempleOfTheLightPanel::Draw() {
    const YuanZhengEventVo* e = eventVo();
    if (!e) return;
    // Stops at the shorter list, so surplus offers are not drawn and surplus icons keep their
    // state.
    for (size_t i = 0; i < e->paramss.size() && i < buffs.size(); ++i)
        if (YuanZhengBuffIcon* icon = buffs[i].Get()) icon->CreateStatic(MazeUi::BuffRow(e->paramss[i]));
    // The choose buttons show only while the event's param is 0.
    for (auto* b : {&btnChoose0, &btnChoose1, &btnChoose2}) ScreenKit::Show(*b, e->param == 0);
}

// Once set, ifRevive stays set for the life of this panel, and OnDestroyed relies on it.
void TempleOfTheLightPanel::OnResponse(const EventParam&) {
    const YuanZhengModel* m = MazeUi::Model();
    if (!m) return;
    for (const YuanZhengEftVo& e : m->eftList)
        if (e.eftId == YuanZhengModel::kReviveEft) {
            ScreenKit::Open(PANEL_ID::YuanZhengRevivePanel);
            ifRevive = true;
        }
}

void TempleOfTheLightPanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    const std::string& n = go->name();
    if (n == "btnBuff") {
        ScreenKit::Open(PANEL_ID::YuanZhengBuffPanel);
        return;
    }
    // Picks count from 0 and double as the index into buffs: btnChoose2 gives 2.
    const int pick = n == "btnChoose0" ? 0 : n == "btnChoose1" ? 1 : n == "btnChoose2" ? 2 : -1;
    if (pick < 0) return;
    // The confirm callback runs later, so it holds a Ref and gives up if the panel has gone.
    // Nothing is greyed or sent until the player confirms.
    plat::Ref<TempleOfTheLightPanel> self(this);
    ScreenKit::Confirm("是否选择该BUFF？", gameObject(), [self, pick] {
        TempleOfTheLightPanel* p = self.Get();
        if (!p) return;
        for (size_t i = 0; i < p->buffs.size(); ++i)
            if (YuanZhengBuffIcon* icon = p->buffs[i].Get(); icon && int(i) != pick) MazeUi::Grey(icon->gameObject(), true);
        for (auto* b : {&p->btnChoose0, &p->btnChoose1, &p->btnChoose2}) ScreenKit::Clickable(b->Get(), false);
        p->ShowEft(size_t(pick) < p->buffs.size() ? p->buffs[size_t(pick)].Get() : nullptr, pick);
    });
}

// A null icon skips the animation, but the pick is still sent after kPickDelay, 1.7 seconds.
// Passing the panel's object to After ties the delayed send to it.
void TempleOfTheLightPanel::ShowEft(YuanZhengBuffIcon* icon, int param) {
    if (icon) {
        tp = icon->gameObject()->GetComponent<plat::TweenPosition>();
        ta = icon->gameObject()->GetComponent<plat::TweenAlpha>();
        if (plat::TweenPosition* t = tp.Get()) t->PlayForward();
        if (plat::TweenAlpha* t = ta.Get()) t->PlayForward();
    }
    // The pick goes once the chosen icon has flown; a panel closed meanwhile sends nothing.
    ScreenKit::After(kPickDelay, gameObject(), [param] {
        YuanZhengPacket pkt(YuanZhengPacket::OPERATE_SLECT_BUFF, param);
        ScreenKit::Send(pkt);
    });
}

void TempleOfTheLightPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // With the revival panel opened, this panel does not raise the update even when the line is
    // over.
    if (LineOver() && !ifRevive) MazeUi::RaiseBarUpdate();
    BasePanel::OnDestroyed();
}
