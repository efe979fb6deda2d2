/*
 * Lays out the cells of one difficulty in groups by bonus attribute, with a heading over each
 * group, inside a clipped view. Open shows the panel and passes its arguments to Create; Start
 * falls back to defaults if Create has not run. Create and OnTab both set the difficulty, announce
 * it to the cells and finish in SortCellPos, which rebuilds the groups, headings, positions and
 * scroll offset.
 */
#include "squad/station/ZuDuiZongLanPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/Widget.h"
#include "squad/model/ZuDuiModel.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/assist/ZhuZhanUi.h"
#include "squad/station/ZuDuiZongLanCell.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelectGroup.h"

namespace {
constexpr float kTop = -108, kCell = 177, kGap = 80, kHeading = 62;
}

void ZuDuiZongLanPanel::Open(int32_t type, int32_t d) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZuDuiZongLanPanel);
    if (auto* p = go ? go->GetComponent<ZuDuiZongLanPanel>() : nullptr) p->Create(type, d);
}

void ZuDuiZongLanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("cellContainer", cellContainer);
    v.Field("txtTemplate", txtTemplate);
    v.Field("bg", bg);
    v.Field("view", view);
    v.Field("cells", cells);
}

// Taken once only: SortCellPos moves the view relative to this position, so reading it again later
// would add the earlier scroll to the next one.
void ZuDuiZongLanPanel::RememberRest() {
    if (restKnown_) return;
    if (plat::UIPanel* p = view.Get()) restPos_ = p->gameObject()->localPosition();
    restKnown_ = true;
}

void ZuDuiZongLanPanel::Start() {
    BasePanel::Start();
    RememberRest();
    const ZuDuiModel* m = ZuDuiModel::Current();
    // Maps 1 to 32 give difficulty 1 and map 33 gives (33 - 1) / 32 + 1 = 2; the lower bound keeps
    // the first tab enabled.
    const int32_t highest = m ? std::max(1, (m->mapId - 1) / 32 + 1) : 1;
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &ZuDuiZongLanPanel::OnTab);
        g->callBackDisable = CallBackFunctionWithInt::Keyed(this, 1, [](int) { ScreenKit::Tip("难度未开放"); });
        for (auto& s : g->selects)
            if (SelectBtn* b = s.Get()) b->SetEnable(b->index <= highest);
    }
    // The defaults must not overwrite a difficulty and type already given to Create.
    if (!created_) Create(-1, 1);
}

void ZuDuiZongLanPanel::Create(int32_t type, int32_t d) {
    // Create may come before the first frame: the view's rest is taken before any layout moves it.
    RememberRest();
    created_ = true;
    nowType = type;
    nandu = d;
    if (SelectGroup* g = selectGroup.Get()) g->SetIndex(d);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ZuDuiZongLanNanDuChange, EventParam(int(d)));
    SortCellPos();
}

void ZuDuiZongLanPanel::OnTab(int index) {
    nandu = index;
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ZuDuiZongLanNanDuChange, EventParam(index));
    // -1 means no group to focus, so a new tab starts at the top of its list.
    nowType = -1;
    StopScroll();
    SortCellPos();
}

void ZuDuiZongLanPanel::StopScroll() {
    plat::UIPanel* p = view.Get();
    if (!p) return;
    // Left running, a spring or a flick's coasting would carry the view away from the new layout.
    if (auto* spring = p->gameObject()->GetComponent<plat::SpringPanel>()) spring->SetEnabled(false);
    if (auto* scroll = p->gameObject()->GetComponent<plat::UIScrollView>()) scroll->currentMomentum = {};
}

void ZuDuiZongLanPanel::SortCellPos() {
    cellsTypes.clear();
    cellsGroupList.clear();
    // The headings are cloned anew by each layout, so the previous ones have to go first.
    for (auto& t : txtAdds)
        if (plat::GameObject* go = t.Get()) go->runtime()->Destroy(go);
    txtAdds.clear();
    for (auto& ref : cells) {
        ZuDuiZongLanCell* c = ref.Get();
        if (!c) continue;
        // Show sets the cell's mapId, which AttLogic reads on the next line; the other order would
        // group by the previous difficulty.
        c->Show(nandu);
        const int32_t att = c->AttLogic();
        // Groups stand in the order their attribute first turns up in cells, and cellsTypes and
        // cellsGroupList share one index.
        auto it = std::find(cellsTypes.begin(), cellsTypes.end(), att);
        if (it == cellsTypes.end()) {
            cellsTypes.push_back(att);
            cellsGroupList.push_back({c});
        } else {
            cellsGroupList[size_t(it - cellsTypes.begin())].push_back(c);
        }
    }
    float a = kTop, f = 0;
    plat::GameObject* parent = cellContainer.Get() ? cellContainer.Get()->parent() : nullptr;
    for (size_t g = 0; g < cellsGroupList.size(); ++g) {
        const int32_t type = cellsTypes[g];
        // The focused group's offset follows its top: with 7 cells in the first group, the second
        // starts at -108 - 434 = -542 and gives -435.
        if (nowType != -1 && nowType == type) f = a + 107;
        const size_t n = cellsGroupList[g].size();
        // Rounds up to full rows of five: 5 cells take one row, 6 take two.
        const float rows = float((n + 4) / 5);
        if (txtTemplate.Get() && parent) {
            plat::GameObject* heading = Tools::CreateSceneObjectByObject(txtTemplate.Get(), parent, {0, a + 596, 0}, {1, 1, 1});
            if (heading) {
                heading->SetActive(true);
                heading->SetName("txtAdd" + std::to_string(g));
                if (auto* l = heading->GetComponent<plat::UILabel>()) l->SetText(ZhuZhanUi::AttName(type) + "加成");
                if (plat::GameObject* frame = heading->GetChild(0))
                    if (auto* w = frame->GetComponent<plat::Widget>()) w->SetHeight(int(kCell * rows + kHeading));
                txtAdds.emplace_back(heading);
            }
        }
        for (size_t j = 0; j < n; ++j)
            cellsGroupList[g][j]->gameObject()->SetLocalPosition({135.0f * float(j % 5) - 270.0f, a - kCell * float(j / 5), 0});
        a -= kCell * rows + kGap;
    }
    const float content = kTop - a;
    if (plat::UISprite* b = bg.Get()) b->SetHeight(int(content));
    if (plat::UIPanel* p = view.Get()) {
        const float viewHeight = p->baseClipRegion().w;
        // The end of the list never rises above the bottom of the view.
        if (viewHeight - f > content) f = viewHeight - content;
        p->SetClipOffset({0, f});
        // The view moves against its clip offset, so the visible window stays in place while the
        // cells slide under it.
        p->gameObject()->SetLocalPosition({restPos_.x, restPos_.y - f, restPos_.z});
    }
    focus = f;
}
