/*
 * Shows whether an answer was right, with its points and the time taken. Everything is read once
 * from DataPool in Start, so tipData and datiTime must be set before the screen starts.
 */
#include "social/quiz/DaTiResultPanel.h"

#include "core/DataPool.h"
#include "platform/widgets/UILabel.h"
#include "social/quiz/DaTiModel.h"
#include "ui/widgets/ScreenKit.h"

void DaTiResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("objWin", objWin);
    v.Field("objLose", objLose);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtJiFen1", txtJiFen1);
    v.Field("txtTime", txtTime);
    v.Field("txtTime1", txtTime1);
}

void DaTiResultPanel::Start() {
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    const int param1 = pool->tipData.param1;
    // 1 is right and 2 is wrong. Any other value leaves the points and both groups as they stand,
    // while the time is still written.
    if (param1 == 1 || param1 == 2) {
        const bool right = param1 == 1;
        if (right) ScreenKit::Sound("28_Obtain");
        const std::string points = right ? "3" : "1";
        ScreenKit::Text(txtJiFen, points);
        ScreenKit::Text(txtJiFen1, points);
        ScreenKit::Show(objWin, right);
        ScreenKit::Show(objLose, !right);
    }
    const std::string took = DaTiModel::TimeText(pool->datiTime, DaTiModel::kHourScreen);
    ScreenKit::Text(txtTime, took);
    ScreenKit::Text(txtTime1, took);
}
