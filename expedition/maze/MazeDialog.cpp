/*
 * Opens a maze dialog by panel id and hands it its node. Create stores position and line and draws
 * at once, and the accessors look the records up afresh through MazeUi, so the dialog holds no
 * record pointer between draws.
 */
#include "expedition/maze/MazeDialog.h"

#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "ui/widgets/ScreenKit.h"

bool MazeDialog::Open(PANEL_ID id, int32_t pos, int32_t line) {
    plat::GameObject* go = ScreenKit::Open(id);
    MazeDialog* dialog = go ? go->GetComponent<MazeDialog>() : nullptr;
    if (!dialog) return false;
    dialog->Create(pos, line);
    return true;
}

void MazeDialog::Create(int32_t p, int32_t l) {
    pos = p;
    line = l;
    Draw();
}

const YuanZhengLineVo* MazeDialog::lineVo() const { return MazeUi::Line(line); }
const YuanZhengEventVo* MazeDialog::eventVo() const { return MazeUi::Event(line, pos); }
int MazeDialog::Type() const { return MazeUi::EventType(line, pos); }

bool MazeDialog::LineOver() const {
    const YuanZhengLineVo* l = lineVo();
    return l && l->over;
}
