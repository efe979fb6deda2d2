/*
 * Binds a line number to its row of cells and redraws them from the model, both on Create and on
 * RESPONSE_YUANZHENG.
 */
#include "expedition/maze/YuanZhengEventBar.h"

#include "core/Opcodes.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengEventCell.h"
#include "expedition/maze/YuanZhengModel.h"

void YuanZhengEventBar::Fields(plat::FieldVisitor& v) { v.Field("cells", cells); }

void YuanZhengEventBar::Start() {
    // Create calls Start directly, so the guard keeps a further call from registering the listener
    // twice.
    if (started_) return;
    started_ = true;
    listeners_.Add(Opcodes::RESPONSE_YUANZHENG, RefCallback(this, &YuanZhengEventBar::Show));
}

void YuanZhengEventBar::Create(int32_t l) {
    Start();
    line = l;
    gameObject()->SetActive(line != -1);
    Show();
}

void YuanZhengEventBar::Show(const EventParam&) {
    const YuanZhengLineVo* lineVo = MazeUi::Line(line);
    if (!lineVo) return; // a line the model lacks keeps what the bar showed
    for (size_t i = 0; i < cells.size(); ++i) {
        YuanZhengEventCell* cell = cells[i].Get();
        if (!cell) continue;
        // The first line offers the middle three places only.
        cell->gameObject()->SetActive(!(line == 1 && (i == 0 || i == 4)) && i < lineVo->evtList.size());
        // Places count from 1, so cells[0] gets place 1. Cells hidden on the first line are still
        // bound when the line has an event for them.
        if (i < lineVo->evtList.size()) cell->Create(int32_t(i + 1), line);
    }
}
