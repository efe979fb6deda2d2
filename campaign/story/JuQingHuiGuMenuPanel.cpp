/*
 * Builds the chapter menu by adding one row per chapter from the description table, each carrying
 * the same callback.
 */
#include "campaign/story/JuQingHuiGuMenuPanel.h"

#include "campaign/story/JuQingHuiGuMenuBar.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticMiaoShuPool.h"
#include "ui/lists/EndlessScrollView.h"

void JuQingHuiGuMenuPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
}

void JuQingHuiGuMenuPanel::Create(const CallBackFunctionWithObject& callback, int max) {
    Dispatch("Create", [&] {
        cb = callback;
        maxCharpter = max;
        EndlessScrollView* list = scroller.Get();
        const StaticDataPool* tables = StaticDataPool::instance;
        if (!list || !tables || !tables->staticMiaoShuPool) return;
        list->Remove();
        // Several rows may share a chapter, so only a number above the highest so far is added: 1,
        // 1, 2, 3 with a maximum of 2 adds 1 and 2. This relies on the table being in ascending
        // chapter order.
        int highest = 0;
        for (const StaticMiaoShuVo& row : tables->staticMiaoShuPool->datapool)
            if (row.charpterId > highest && row.charpterId <= maxCharpter) {
                list->AddChild(JuQingHuiGuMenuBar::kTemplate, JuQingHuiGuMenuBar::Item{row.charpterId, cb});
                highest = row.charpterId;
            }
        list->Init();
    });
}
