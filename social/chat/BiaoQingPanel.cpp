/*
 * Fills the picker's scroll list with emoji of the chosen type and rebuilds it on a tab change, an
 * unlock message or a new Create. All of these go through Draw, which reads nowType, cb and move.
 */
#include "social/chat/BiaoQingPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "platform/widgets/UIPanel.h"
#include "social/chat/BiaoQingBar.h"
#include "social/chat/BiaoQingModel.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

void BiaoQingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollView", scrollView);
    v.Field("selectGroup", selectGroup);
    v.Field("ts", ts);
}

void BiaoQingPanel::Start() {
    if (SelectGroup* tabs = selectGroup.Get()) {
        tabs->callBack = CallBackFunctionWithInt(this, &BiaoQingPanel::TabChange);
        tabs->SetIndex(nowType);
    }
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(BiaoQingModel::kPd, CallBackFunctionWithObject(this, &BiaoQingPanel::Unlocked));
        listening_ = true;
    }
    Draw();
}

void BiaoQingPanel::OnDestroyed() {
    // The listener is removed by an equal object and method pair, and only if Start managed to add
    // it.
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(BiaoQingModel::kPd, CallBackFunctionWithObject(this, &BiaoQingPanel::Unlocked));
    listening_ = false;
    if (cbClose) cbClose();
    BasePanel::OnDestroyed();
}

void BiaoQingPanel::Create(CallBackFunctionWithObject choice, CallFunction close, plat::Vec3 position) {
    if (plat::GameObject* frame = ts.Get()) frame->SetWorldPosition(position);
    cb = std::move(choice);
    cbClose = std::move(close);
    // Each row carries its own copy of cb, so rows drawn earlier would not know the new call
    // without a redraw.
    Draw();
}

void BiaoQingPanel::TabChange(int type) {
    nowType = type;
    // Set just for this one Draw: a new tab starts at the top, while other redraws keep the scroll
    // position.
    move = true;
    Draw();
    move = false;
}

void BiaoQingPanel::Draw() {
    EndlessScrollView* list = scrollView.Get();
    if (!list) return;
    const StaticDataPool* tables = StaticDataPool::instance;
    const std::vector<const StaticBiaoQingVo*> emoji =
        tables && tables->staticBiaoQingPool ? tables->staticBiaoQingPool->GetStaticDataVoByType(nowType)
                                             : std::vector<const StaticBiaoQingVo*>{};
    // As many rows as the emoji need, at least four, and no empty row after the last emoji.
    const size_t rowCount = std::max<size_t>(kMinRows, (emoji.size() + 2) / 3);
    // Thirteen emoji give (13 + 2) / 3 = 5 rows, with the last, index 12, in row 4, place 0. Seven
    // would need 3 rows and get 4.
    std::vector<BiaoQingRow> rows(rowCount);
    for (size_t k = 0; k < emoji.size(); ++k) rows[k / 3].vos[k % 3] = emoji[k];
    // Read before Remove and Init rebuild the list, so that the old position can be restored
    // afterwards.
    const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    list->Remove();
    for (BiaoQingRow& row : rows) {
        row.cb = cb;
        list->AddChild(kBarTemplate, row);
    }
    list->Init();
    if (move) list->MoveToIndex(0);
    else list->MoveToOffset(offset);
}
