/*
 * Takes one maze node from drawing to its opened dialog. Create binds a place and a line, then
 * Show reads the model and settles whether the node is grey, tappable and selectable. A first tap
 * raises YuanZhengCellChoose, which the listening cells handle in Choose: the tapped one becomes
 * Selected and those on the following line preview their reach. A second tap sends the pick, and
 * the dialog opens once RESPONSE_YUANZHENG arrives.
 */
#include "expedition/maze/YuanZhengEventCell.h"

#include <any>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "expedition/maze/YuanZhengEventBar.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPacket.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticYuanZhengEventPool.h"
#include "ui/panels/UIManager.h"
#include "expedition/maze/MazeDialog.h"

namespace {

struct Look {
    const char* label;
    int grade;
};

// The node's label by its row type; types outside 1 to 13 keep the label as it was.
const Look* LookOf(int type) {
    static const Look kLooks[] = {{"普通战斗", 2}, {"精英战斗", 5}, {"光之神殿", 6}, {"潘多拉魔盒", 4}, {"斯芬克斯谜题", 3}};
    if (type == 1) return &kLooks[0];
    if (type == 2) return &kLooks[1];
    if (type == 3) return &kLooks[2];
    if (type >= 4 && type <= 8) return &kLooks[3];
    if (type >= 9 && type <= 13) return &kLooks[4];
    return nullptr;
}

} // namespace

void YuanZhengEventCell::Fields(plat::FieldVisitor& v) {
    v.Field("imgBg", imgBg);
    v.Field("txtName", txtName);
    v.Field("btnChoose", btnChoose);
    v.Field("groupEft", groupEft);
    v.Field("tw", tw);
}

void YuanZhengEventCell::Start() {
    if (started_) return;
    started_ = true;
    // The tween's ends are saved once, before Choose starts swapping them on the component to play
    // it backwards.
    if (plat::TweenScale* t = tw.Get()) {
        from = t->from;
        to = t->to;
    }
    BindTap(this, gameObject(), "BtnClick", &YuanZhengEventCell::BtnClick);
    listeners_.Add(GameEventTypeDefine::YuanZhengCellChoose, RefCallback(this, &YuanZhengEventCell::Choose));
}

void YuanZhengEventCell::Create(int32_t p, int32_t l) {
    Start();
    // Rebinding drops the first tap's mark, so after a redraw through Create the node needs two
    // taps again.
    Selected = false;
    pos = p;
    line = l;
    Show();
}

void YuanZhengEventCell::SetGrey(bool on) {
    greyed = on;
    MazeUi::Grey(imgBg.Get() ? imgBg->gameObject() : gameObject(), on);
}

void YuanZhengEventCell::Label(bool bright) {
    if (plat::UILabel* l = txtName.Get()) l->SetColor(bright ? plat::Color(1, 1, 1, 1) : plat::Color(0.5f, 0.5f, 0.5f, 1));
}

void YuanZhengEventCell::ChangeEftSizeBuyLine() {
    plat::GameObject* eft = groupEft.Get();
    YuanZhengEventBar* bar = gameObject()->GetComponentInParent<YuanZhengEventBar>();
    if (!eft || !bar) return;
    // The bar's scale within the lines' panel: the scroll scales the slot the bar sits in.
    float s = 1;
    // The walk stops at the first object carrying a UIPanel, whose own scale is not counted. A bar
    // scaled 0.8 in a slot scaled 0.9 gives 0.72.
    for (plat::GameObject* go = bar->gameObject(); go && !go->GetComponent<plat::UIPanel>(); go = go->parent())
        s *= go->localScale().x;
    eft->SetLocalScale({1, 1, s});
}

void YuanZhengEventCell::Highlight(bool light) {
    plat::GameObject* eft = groupEft.Get();
    if (!eft) return;
    // The container is emptied in both cases, so repeated highlights do not pile up effects.
    Tools::ClearTransFormChild(eft);
    if (light && !Tools::CreateSceneObject(kEft, eft, {0, 0, 0}, {1, 1, 1})) plat::Log::Error("maze: no effect " + std::string(kEft));
}

void YuanZhengEventCell::Show() {
    const YuanZhengModel* m = MazeUi::Model();
    const YuanZhengLineVo* lineVo = MazeUi::Line(line);
    const YuanZhengEventVo* eventVo = lineVo ? lineVo->GetEvent(pos) : nullptr;
    const StaticYuanZhengEventVo* row = eventVo ? MazeUi::EventRow(eventVo->evtId) : nullptr;
    ChangeEftSizeBuyLine();
    gameObject()->SetLocalScale({1, 1, 1});
    // Taps and selection start switched off, and the branches below turn them on where the node's
    // state allows it. A node on a line other than the current one therefore stays untappable
    // without further code.
    ScreenKit::Clickable(gameObject(), false);
    ScreenKit::Show(btnChoose, false);
    canSelect = false;
    if (!m || !lineVo || !row) {
        // A node without its row shows nothing and takes no taps.
        if (eventVo && !row) plat::Log::Error("maze: no event row " + std::to_string(eventVo->evtId));
        ScreenKit::Show(groupEft, false);
        SetGrey(true);
        if (plat::UISprite* bg = imgBg.Get()) bg->SetSpriteName("");
        ScreenKit::Text(txtName, "");
        return;
    }
    if (line != m->nowLine) {
        SetGrey(true);
        ScreenKit::Show(groupEft, false);
        Label(false);
    } else if (lineVo->selectPos != 0) {
        // Once the line has a pick, only the picked node stays bright and tappable, slightly
        // enlarged, so that its dialog can be opened again.
        const bool picked = lineVo->selectPos == pos;
        ScreenKit::Clickable(gameObject(), picked);
        SetGrey(!picked);
        ScreenKit::Show(groupEft, picked);
        Label(picked);
        if (picked) gameObject()->SetLocalScale({1.05f, 1.05f, 1});
    } else {
        ScreenKit::Show(groupEft, false);
        // Nodes out of reach stay tappable too: BtnClick then answers with a tip instead of
        // silence.
        ScreenKit::Clickable(gameObject(), true);
        bool inReach = true;
        // Without a line before this one, every place is in reach. Otherwise the range comes from
        // the place picked there, both ends included: a range of 2 to 4 admits place 4 and greys
        // place 5.
        if (const YuanZhengLineVo* before = m->GetLine(line - 1)) {
            const auto [lo, hi] = MazeUi::Reach(before->selectPos);
            inReach = pos >= lo && pos <= hi;
        }
        canSelect = inReach;
        SetGrey(!inReach);
        Label(inReach);
    }
    if (plat::UISprite* bg = imgBg.Get()) bg->SetSpriteName(row->icon);
    if (const Look* look = LookOf(row->type)) ScreenKit::Text(txtName, look->label);
}

void YuanZhengEventCell::BtnClick(plat::GameObject*) {
    const YuanZhengModel* m = MazeUi::Model();
    const YuanZhengLineVo* lineVo = MazeUi::Line(line);
    if (!m || !lineVo || !lineVo->GetEvent(pos)) return; // no event bound: nothing to act on
    // This test comes before the others, so with no attempts left even an already picked node
    // shows the tip and does not open its dialog.
    if (m->times == 0) return ScreenKit::Tip("挑战次数不足");
    if (lineVo->selectPos != 0) {
        if (lineVo->selectPos == pos) OpenPanel();
        return;
    }
    if (!canSelect) return ScreenKit::Tip("不可选择当前事件");
    // Selected is not set here but in Choose, which this cell also runs as a listener. The same
    // event clears the mark on other cells, so one tap moves it.
    if (!Selected) {
        ScreenKit::Show(groupEft, true);
        if (EventCenter::instance)
            EventCenter::instance->CallEvent(GameEventTypeDefine::YuanZhengCellChoose, std::vector<int>{pos, line});
        return;
    }
    YuanZhengPacket pkt(YuanZhengPacket::OPERATE_SELECT_POS);
    pkt.pos = pos;
    ScreenKit::Send(pkt);
    // The pick is not assumed to have succeeded: the dialog waits for a response, and waitPick_ is
    // kept apart from listeners_ so it can be dropped alone.
    waitPick_.Add(Opcodes::RESPONSE_YUANZHENG, RefCallback(this, &YuanZhengEventCell::OpenPanel));
    // Blocks a further tap, and with it a second packet, until a redraw makes the node tappable
    // again.
    ScreenKit::Clickable(gameObject(), false);
}

void YuanZhengEventCell::Choose(const EventParam& arg) {
    const auto* pl = std::any_cast<std::vector<int>>(&arg);
    if (!pl || pl->size() < 2) return;
    const int p = (*pl)[0], l = (*pl)[1];
    if (line == l + 1) {
        const auto [lo, hi] = MazeUi::Reach(p);
        const bool reached = pos >= lo && pos <= hi;
        ScreenKit::Show(groupEft, reached);
        Highlight(reached);
    }
    if (line == l && pos == p) {
        Selected = true;
        ScreenKit::Show(btnChoose, true);
        // lastChoose guards the tween, so tapping a marked node again does not restart the growth.
        if (!lastChoose) {
            lastChoose = true;
            if (plat::TweenScale* t = tw.Get()) {
                t->from = from;
                t->to = to;
                t->ResetToBeginning();
                t->PlayForward();
            }
        }
        ScreenKit::Show(groupEft, true);
        Highlight(true);
        return;
    }
    Selected = false;
    ScreenKit::Show(btnChoose, false);
    // Only a cell that had grown plays the tween back, with the saved ends swapped.
    if (lastChoose) {
        lastChoose = false;
        if (plat::TweenScale* t = tw.Get()) {
            t->from = to;
            t->to = from;
            t->ResetToBeginning();
            t->PlayForward();
        }
    }
    // Limited to the tapped line, because cells on the next line reach this point as well and must
    // keep the preview set above.
    if (line == l) {
        ScreenKit::Show(groupEft, false);
        Highlight(false);
    }
}

void YuanZhengEventCell::OpenPanel(const EventParam&) {
    // The wait is one-shot: left registered, it would open the dialog again on later responses.
    waitPick_.RemoveAll();
    OpenEventPanel(pos, line);
}

bool YuanZhengEventCell::OpenEventPanel(int32_t p, int32_t l) {
    // The dialog follows the event's row type rather than its label: type 11 opens the battle
    // panel, while type 13 opens the sphinx panel.
    switch (MazeUi::EventType(l, p)) {
    case 1: case 2: case 11: case 12: return MazeDialog::Open(PANEL_ID::YuanZhengBattleInfoPanel, p, l);
    case 3: return MazeDialog::Open(PANEL_ID::TempleOfTheLightPanel, p, l);
    case 5: case 6: case 7: case 8: return MazeDialog::Open(PANEL_ID::PandoraInfoPanel, p, l);
    case 9: case 10: case 13: return MazeDialog::Open(PANEL_ID::SphinxPanel, p, l);
    default: return false; // the closed box, the curse and unknown types have no dialog
    }
}
