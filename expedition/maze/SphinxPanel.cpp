/*
 * Asks the riddle, sends the chosen answer and reacts to the server's reply. A click sends the
 * packet and locks the buttons; the reply triggers a redraw, which unlocks them and looks at the
 * event's type again. An outcome type then opens the verdict panel, so the redraw also drives the
 * flow forward.
 */
#include "expedition/maze/SphinxPanel.h"

#include "core/Opcodes.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPacket.h"
#include "ui/widgets/ScreenKit.h"

void SphinxPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtQuestion", txtQuestion);
    v.Field("txtAnswer0", txtAnswer0);
    v.Field("txtAnswer1", txtAnswer1);
    v.Field("txtAnswer2", txtAnswer2);
    v.Field("btnAnswer0", btnAnswer0);
    v.Field("btnAnswer1", btnAnswer1);
    v.Field("btnAnswer2", btnAnswer2);
}

void SphinxPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnAnswer0, &btnAnswer1, &btnAnswer2}) BindClick(b->Get(), "BtnClick", &SphinxPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_YUANZHENG, RefCallback(this, &SphinxPanel::Redraw));
}

void SphinxPanel::Answers(bool on) {
    for (auto* b : {&btnAnswer0, &btnAnswer1, &btnAnswer2}) ScreenKit::Clickable(b->Get(), on);
}

void SphinxPanel::Draw() {
    // Unlocks the buttons before any early return, so a reply that leaves no event still ends the
    // lock set by BtnClick.
    Answers(true);
    const YuanZhengEventVo* e = eventVo();
    if (!e) return;
    const int type = Type();
    const int32_t p = pos, l = line;
    // This panel stays open beneath the verdict; SphinxBuffPanel closes it at the end.
    if (type == 10 || type == 13 || type == 14) {
        MazeDialog::Open(PANEL_ID::SphinxInfoPanel, p, l);
    } else if (type == 11 || type == 12) {
        // A fight outcome leads on to the battle panel, so the riddle closes first. The node was
        // copied to locals above for the open that follows.
        ScreenKit::Close(PANEL_ID::SphinxPanel);
        MazeDialog::Open(PANEL_ID::SphinxInfoPanel, p, l);
        return; // this panel is gone: nothing of it is left to draw
    } else if (LineOver()) {
        MazeDialog::Open(PANEL_ID::SphinxInfoPanel, p, l);
    }
    e = eventVo(); // opening another panel runs no model update, but look again to be safe
    if (!e) return;
    // An outcome's data is no question: the label keeps the riddle.
    if (e->content.find('|') == std::string::npos) ScreenKit::Text(txtQuestion, e->content);
    ScreenKit::Text(txtAnswer0, e->answer1);
    ScreenKit::Text(txtAnswer1, e->answer2);
    ScreenKit::Text(txtAnswer2, e->answer3);
}

void SphinxPanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    const std::string& n = go->name();
    // Answers are sent counting from 1, so btnAnswer2 sends 3, and 0 marks an unknown button.
    const int answer = n == "btnAnswer0" ? 1 : n == "btnAnswer1" ? 2 : n == "btnAnswer2" ? 3 : 0;
    if (answer == 0) return;
    YuanZhengPacket pkt(YuanZhengPacket::OPERATE_JIEMI, answer);
    ScreenKit::Send(pkt);
    // Prevents a second answer while the reply is pending.
    Answers(false);
}

void SphinxPanel::OnDestroyed() {
    listeners_.RemoveAll();
    if (LineOver()) MazeUi::RaiseBarUpdate();
    BasePanel::OnDestroyed();
}
