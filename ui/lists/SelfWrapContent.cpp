/*
 * Keeps a scrolling list of differently sized cells filled by making and destroying objects as the
 * panel moves. SetData queues records, Init builds the first window, and each later clip move
 * calls Fit, which identifies the end cells through GetNowIndex and has Make build a neighbour.
 * datas and cells run in parallel by record index, while starts_ holds the running offsets that
 * both place a cell and identify it again. Records have to be queued before Init, which walks only
 * those already present.
 */
#include "ui/lists/SelfWrapContent.h"

#include <algorithm>
#include <typeinfo>

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "startup/BundleResManager.h"

using plat::GameObject;
using plat::Vec3;

void SelfWrapContent::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("container", container);
}

void SelfWrapContent::OnCreated() {
    GameObject* go = gameObject();
    panel = go->GetComponent<plat::UIPanel>();
    scrollView = go->GetComponent<plat::UIScrollView>();
    if (!container && go->childCount() > 0) container = go->GetChild(0);
    if (plat::UIPanel* p = panel.Get()) {
        plat::Ref<SelfWrapContent> self(this);
        p->onClipMove = [self](plat::UIPanel&) {
            if (SelfWrapContent* list = self.Get()) list->Fit();
        };
    }
    // This position is the zero point of all scroll distances, and Clear returns lastPos to it.
    originPos = lastPos = go->localPosition();
}

bool SelfWrapContent::Vertical() const {
    return scrollView && scrollView->movement == plat::ScrollMovement::Vertical;
}

float SelfWrapContent::Scrolled(Vec3 p) const {
    // Dragging towards later records moves the panel up (vertical) or left (horizontal).
    return Vertical() ? p.y - originPos.y : originPos.x - p.x;
}

float SelfWrapContent::WindowLength() const {
    if (!panel) return 0;
    return Vertical() ? panel->baseClipRegion().w : panel->baseClipRegion().z;
}

float SelfWrapContent::Extent(int record) const {
    const WarpCellVo* c = cells[size_t(record)].get();
    if (!c) return 0;
    return float(Vertical() ? c->height : c->width);
}

void SelfWrapContent::SetData(const std::string& resPath, const EventParam& data) {
    if (!data.has_value() || data.type() != typeid(int)) {
        plat::Log::Error("SelfWrapContent: the data of a record of " + resPath + " is not an int; record refused");
        return;
    }
    datas.emplace_back(resPath, data);
    // The empty slot keeps cells as long as datas; Make fills it when the record first gets an
    // object.
    cells.emplace_back();
}

GameObject* SelfWrapContent::Make(int record, bool atEnd) {
    GameObject* parent = container.Get();
    plat::Runtime* rt = gameObject()->runtime();
    if (!parent || !rt || record < 0 || record >= int(cells.size())) return nullptr;
    const WarpDataVo& vo = datas[size_t(record)];
    const GameObject* proto = BundleResManager::TemplateBuilder().Load(vo.resPath);
    if (!proto) {
        plat::Log::Error("SelfWrapContent: cell template not loaded: " + vo.resPath);
        return nullptr;
    }
    GameObject* obj = rt->Instantiate(*proto, parent);
    // The bar is filled before the cell is measured below, so a size that Create sets is the one
    // recorded.
    if (SelfScrollerBar* bar = obj->GetComponent<SelfScrollerBar>()) bar->Create(vo.data);
    obj->SetName(std::to_string(std::any_cast<int>(vo.data)));
    // A record is measured only the first time. A rebuilt cell keeps its old extent, so the
    // offsets of the records after it stay valid.
    if (!cells[size_t(record)]) {
        cells[size_t(record)] = std::make_unique<WarpCellVo>(obj, vo);
        // Appends the start of the next record: with extents 80 and 50, starts_ grows from {0} to
        // {0, 80} and then {0, 80, 130}.
        if (record + 1 == int(starts_.size())) starts_.push_back(starts_.back() + Extent(record));
    }
    const float t = RecordStart(record);
    obj->SetLocalPosition(Vertical() ? Vec3(0, -t, 0) : Vec3(t, 0, 0));
    // Sibling order has to match record order, because EndChild takes the first and last live
    // children as the two ends of the list.
    if (atEnd) obj->SetAsLastSibling();
    else obj->SetAsFirstSibling();
    return obj;
}

void SelfWrapContent::Init() {
    const float window = WindowLength();
    float filled = 0;
    // The test is <= so that cells which fill the window exactly still get one more behind them: a
    // window of 200 with cells of 100 makes three.
    for (int i = 0; i < int(datas.size()) && filled <= window; ++i) {
        if (!Make(i, true)) break;
        filled += Extent(i);
    }
}

void SelfWrapContent::Clear() {
    lastPos = originPos;
    datas.clear();
    cells.clear();
    starts_.assign(1, 0.0f);
    GameObject* parent = container.Get();
    plat::Runtime* rt = gameObject()->runtime();
    if (!parent || !rt) return;
    // The pointers are copied out first so that the loop does not walk the child list while
    // Destroy works on its members.
    std::vector<GameObject*> children;
    for (const auto& c : parent->children()) children.push_back(c.get());
    for (GameObject* c : children) rt->Destroy(c);
}

GameObject* SelfWrapContent::EndChild(bool last) const {
    const GameObject* parent = container.Get();
    if (!parent) return nullptr;
    // A dropped child stays until the end of the frame; later moves of the frame skip it.
    const auto& ch = parent->children();
    if (last) {
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            if (!(*it)->IsDestroying()) return it->get();
    } else {
        for (const auto& c : ch)
            if (!c->IsDestroying()) return c.get();
    }
    return nullptr;
}

int SelfWrapContent::GetNowIndex(const GameObject* item) const {
    if (!item) return -1;
    const Vec3 p = item->localPosition();
    const float at = Vertical() ? -p.y : p.x;
    // Only records that have had an object are candidates: starts_ covers exactly those.
    const int known = int(starts_.size()) - 1;
    // Exact comparison works because Make placed the cell from this same starts_ value. The last
    // entry is left out of the search, as it is the end of the last measured record and not the
    // start of one.
    auto it = std::lower_bound(starts_.begin(), starts_.begin() + known, at);
    if (it == starts_.begin() + known || *it != at) return -1;
    return int(it - starts_.begin());
}

void SelfWrapContent::Fit() {
    GameObject* go = gameObject();
    const Vec3 now = go->localPosition();
    const float u = Scrolled(now), before = Scrolled(lastPos);
    // A move across the list's axis changes nothing here, as only the distance along it counts.
    if (u == before) return;
    lastPos = now;
    const bool forward = u > before;
    GameObject* first = EndChild(false);
    GameObject* last = EndChild(true);
    if (!first || !last) return;
    const int rf = GetNowIndex(first), rl = GetNowIndex(last);
    if (rf < 0 || rl < 0) {
        plat::Log::Error("SelfWrapContent: an end cell of " + go->name() + " stands at no record's place; left for this move");
        return;
    }
    const float window = WindowLength();
    const int count = int(datas.size());
    int make = -1;
    GameObject* drop = nullptr;
    if (forward) {
        // RecordStart(rl + 1) is known because record rl has been measured. With a window of 200
        // and starts 0, 80, 160, 240, record 3 is made once u reaches 40, and record 0 is dropped
        // once u passes 80.
        if (rl + 1 < count && u + window >= RecordStart(rl + 1)) make = rl + 1;
        if (u > RecordStart(rf) + Extent(rf)) drop = first;
    } else {
        if (rf >= 1 && u < RecordStart(rf)) make = rf - 1;
        if (u + window < RecordStart(rl)) drop = last;
    }
    if (drop) go->runtime()->Destroy(drop);
    if (make >= 0) Make(make, forward);
}
