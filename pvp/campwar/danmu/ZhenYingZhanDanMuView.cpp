/*
 * Gives each released text a cell in the least used lane and keeps a count of the cells in flight
 * per lane. OnCreated makes the lanes from the area's height, ShowDanMu adds one to the chosen
 * lane, and the cell's callback takes it off again through OnLeave. CreateInBattle builds the same
 * view over a battle and sets its depth and layer.
 */
#include "pvp/campwar/danmu/ZhenYingZhanDanMuView.h"

#include <string>

#include "core/GameEventTypeDefine.h"
#include "platform/runtime/Log.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuCell.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelLoader.h"

void ZhenYingZhanDanMuView::Fields(plat::FieldVisitor& v) {
    v.Field("widget", widget);
    v.Field("height", height);
    v.Field("deltaX", deltaX);
}

void ZhenYingZhanDanMuView::OnCreated() {
    listeners_.Add(GameEventTypeDefine::ShowDanMu, RefCallback(this, &ZhenYingZhanDanMuView::ShowDanMu));
    lines.clear();
    const plat::UIWidget* area = widget.Get();
    if (!area || !(height > 0)) {
        plat::Log::Error("ZhenYingZhanDanMuView: no area or a lane height not above 0; no comments shown");
        return;
    }
    // A strip left over at the bottom gets a lane too: an area 90 high with lanes of 20 gives 5,
    // since 4 is still below 4.5.
    for (int i = 0; float(i) < float(area->height()) / height; ++i) lines.push_back(0);
}

void ZhenYingZhanDanMuView::OnDestroyed() { listeners_.RemoveAll(); }

int ZhenYingZhanDanMuView::ChooseLine(const std::vector<int>& lines) {
    int best = kBusy, line = 0;
    // The strict comparison keeps the first of equal lanes, so counts of 1, 0, 0 give lane 1.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] < best) {
            best = lines[i];
            line = int(i);
        }
    return line;
}

void ZhenYingZhanDanMuView::ShowDanMu(const EventParam& e) {
    const std::string* text = std::any_cast<std::string>(&e);
    if (!text || lines.empty()) return;
    const int line = ChooseLine(lines);
    plat::GameObject* go = PanelLoader::Instantiate(kCell, gameObject());
    auto* cell = go ? go->GetComponent<ZhenYingZhanDanMuCell>() : nullptr;
    if (!cell) return;
    go->SetLocalPosition({0, -height * float(line), 0});
    go->SetLocalScale({1, 1, 1});
    const int width = widget ? widget->width() : 0;
    // The callback holds a Ref and not a bare pointer, so a cell that leaves after its view is
    // gone calls nothing.
    cell->Create(*text, deltaX, width, line, CallBackFunctionWithInt::Keyed(this, 0, [self = plat::Ref<ZhenYingZhanDanMuView>(this)](int l) {
                     if (ZhenYingZhanDanMuView* v = self.Get()) v->OnLeave(l);
                 }));
    // Counted only once a cell exists, because a failed one would never call OnLeave and the lane
    // would stay marked as busier.
    ++lines[size_t(line)];
}

void ZhenYingZhanDanMuView::OnLeave(int line) {
    if (line >= 0 && size_t(line) < lines.size()) --lines[size_t(line)];
}

void ZhenYingZhanDanMuView::CreateInBattle(plat::GameObject* holder) {
    plat::GameObject* view = PanelLoader::Instantiate(kTemplate, holder);
    // Instantiating puts the view at the holder's centre; the comments enter at the view's
    // right edge, so the view goes half its width to the right, as on the board.
    const ZhenYingZhanDanMuView* comments = view ? view->GetComponent<ZhenYingZhanDanMuView>() : nullptr;
    if (comments && comments->widget) view->SetLocalPosition({float(comments->widget->width()) / 2, 0, 0});
    const BasePanel* screen = view ? holder->GetComponentInParent<BasePanel>() : nullptr;
    const int top = screen ? screen->GetMaxDepth() : BasePanel::kNoDepth;
    if (top == BasePanel::kNoDepth) return;
    for (plat::UIPanel* p : view->GetComponentsInChildren<plat::UIPanel>(true)) p->SetDepth(top + 1);
    view->SetLayerRecursively(holder->layer());
}
