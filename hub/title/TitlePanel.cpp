/*
 * Builds the sorted list of titles and rebuilds it on each RESPONSE_CHENGHAO event. Start
 * subscribes and draws once; ShowTitle asks Titles for the filtered rows, which SortTitle orders,
 * and hands them to the scroll view. The rows are pointers into the static title pool, so that
 * table must stay in place while the list uses them.
 */
#include "hub/title/TitlePanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hub/title/ChengHaoModel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticTitlePool.h"

void TitlePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollerTitle", scrollerTitle);
}

void TitlePanel::Start() {
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_CHENGHAO, CallBackFunctionWithObject(this, &TitlePanel::ShowTitle));
        listening_ = true;
    }
    ShowTitle(EventParam());
}

void TitlePanel::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_CHENGHAO, CallBackFunctionWithObject(this, &TitlePanel::ShowTitle));
    BasePanel::OnDestroyed();
}

int TitlePanel::SortTitle(const StaticTitleVo& s1, const StaticTitleVo& s2, const ChengHaoModel* model) {
    const int i1 = model ? model->IndexOf(s1.id) : -1;
    const int i2 = model ? model->IndexOf(s2.id) : -1;
    // The later arrival comes first and unowned titles, at -1, come last: with chIds 200001 then
    // 200105, 200105 leads, 200001 follows, and the rest go by ascending id.
    if (i1 != i2) return i1 > i2 ? -1 : 1;
    if (s1.id == s2.id) return 0;
    return s1.id < s2.id ? -1 : 1;
}

std::vector<const StaticTitleVo*> TitlePanel::Titles(const StaticTitlePool* pool, const ChengHaoModel* model) {
    std::vector<const StaticTitleVo*> rows;
    if (!pool) return rows;
    for (const StaticTitleVo& t : pool->datapool) {
        const int g = t.groupId;
        // Groups 9 to 15 are not listed, even when owned, and group 7 needs a model that owns the
        // title.
        if (g <= 6 || g == 8 || g >= 16 || (g == 7 && model && model->Owns(t.id))) rows.push_back(&t);
    }
    std::stable_sort(rows.begin(), rows.end(), [model](const StaticTitleVo* a, const StaticTitleVo* b) {
        return SortTitle(*a, *b, model) < 0;
    });
    return rows;
}

void TitlePanel::ShowTitle(const EventParam&) {
    Dispatch("ShowTitle", [&] {
        EndlessScrollView* list = scrollerTitle.Get();
        if (!list) return;
        const StaticDataPool* tables = StaticDataPool::instance;
        const DataPool* pool = DataPool::instance;
        const auto rows = Titles(tables ? tables->staticTitlePool.get() : nullptr,
                                 pool ? pool->chenghaoModel.get() : nullptr);
        // Read before Remove and restored once the rows are back, so that a server update does not
        // lose the scroll position.
        const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
        list->Remove();
        for (const StaticTitleVo* t : rows) list->AddChild(kBarPath, t);
        list->MoveToOffset(offset);
    });
}
