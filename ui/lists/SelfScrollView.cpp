/*
 * Scrolls a long list of records with a few cells under one moving drag object. AddChild stores
 * each record and makes cells only until viewNum exist; the cells, held in al in display order,
 * show the records from startIndex up to but not including endIndex. A pointer drag moves the drag
 * object through SetScroll, and Recycle then carries cells from one end to the other and binds
 * them to new records. MoveToIndex lays the run out afresh for a jump, and Remove empties the list
 * for a refill.
 */
#include "ui/lists/SelfScrollView.h"

#include <algorithm>
#include <cmath>

#include "core/DataPool.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/AdaptiveUI.h"
#include "ui/lists/SelfScrollBar.h"
#include "ui/widgets/TweenFinished.h"

using plat::GameObject;
using plat::Vec3;

namespace {
const char* const kMoveNames[] = {"Horizontal", "Vertical"};
const int kMoveValues[] = {0, 1};
const char* const kTweenNames[] = {"None", "TweenPostion", "TweenAlpha", "TweenScale", "TweenRoation"};
const int kTweenValues[] = {0, 1, 2, 3, 4};

// The cells' depth axis is flat in this toolkit; a zero z scale would make their matrices
// singular (no inverse for points under them), so cells keep a unit scale.
const Vec3 kCellScale{1, 1, 1};

// Groups for lists made while no player data exists (previews, tests): still unique per list.
int fallbackGroupCounter = 1;

// Counts up before returning, so the fallback groups start at 2. PlaceCell reads group 0 as a list
// that has none yet.
int NextScrollGroup() {
    if (DataPool::instance && DataPool::instance->uiData) return ++DataPool::instance->uiData->scrollGroupIndex;
    return ++fallbackGroupCounter;
}
} // namespace

const plat::EnumInfo kMovementEnum{kMoveNames, kMoveValues, 2};
const plat::EnumInfo kStartTweenTypeEnum{kTweenNames, kTweenValues, 5};

void SelfScrollView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("dragObject", dragObject);
    v.Field("movement", movement, kMovementEnum);
    v.Field("startTweenType", startTweenType, kStartTweenTypeEnum);
    v.Field("spaceSize", spaceSize);
    v.Field("seeSize", seeSize);
    v.Field("uiPanel", uiPanel);
    v.Field("maxChild", maxChild);
    v.Field("viewNum", viewNum);
    v.Field("blCheckRay", blCheckRay);
    v.Field("diObj", diObj);
    v.Field("ifEnd", ifEnd);
}

void SelfScrollView::Start() {
    plat::Runtime* rt = gameObject()->runtime();
    if (rt) uiCamera = plat::UICamera::Find(*rt);
    AdaptiveResetUI();
    const int h = rt ? rt->input().screenHeight() : 0;
    // Pointer travel comes in screen pixels; this rate scales it to the toolkit's reference
    // height. An unknown height counts as 1280, which also avoids a division by zero.
    mvRate = plat::UICamera::kReferenceHeight / float(h > 0 ? h : 1280);
}

// ---- geometry ----

float SelfScrollView::Scroll() const { return Vertical() ? dragObjectPos.y : -dragObjectPos.x; }

// q is the distance scrolled from the start and grows towards the end on both axes: q = 300 puts a
// vertical drag object at y = 300 and a horizontal one at x = -300.
void SelfScrollView::SetScroll(float q) {
    Vec3 p = dragObjectPos;
    if (Vertical()) p.y = q;
    else p.x = -q;
    DragObjectMove(p);
}

// The furthest scroll that keeps the window filled: content of 1000 in a window of 400 gives 600,
// and content shorter than the window gives 0.
float SelfScrollView::MaxScroll() const { return std::max(0.0f, childSize - seeSize); }

// The centre of record k in the drag object's space, where the window is centred on the origin at
// scroll 0. With pitch 100 and window 400, records 0 and 1 sit at y = 150 and 50, or at x = -150
// and -50.
Vec3 SelfScrollView::PlaceOf(int k) const {
    const float p = spaceSize, s = seeSize;
    if (Vertical()) return {otherPos.x, s / 2 - p / 2 - float(k) * p, otherPos.z};
    return {p / 2 + float(k) * p - s / 2, otherPos.y, otherPos.z};
}

// Spreads maxChild places evenly around the origin; an even count needs the half-pitch shift. With
// pitch 100 a vertical group of 3 sits at 100, 0, -100 and a group of 4 at 150, 50, -50, -150.
Vec3 SelfScrollView::CentredPlace(int n) const {
    const float p = spaceSize;
    const int half = maxChild / 2;
    const bool even = maxChild % 2 == 0;
    if (Vertical()) return {otherPos.x, p * float(half - n) - (even ? p / 2 : 0), otherPos.z};
    return {p * float(n - half) + (even ? p / 2 : 0), otherPos.y, otherPos.z};
}

// Scroll reads dragObjectPos, not the object, so moves go through here to keep the two together.
// Update parts them on release, while its tween runs.
void SelfScrollView::DragObjectMove(Vec3 pos) {
    dragObjectPos = pos;
    if (GameObject* d = dragObject.Get()) d->SetLocalPosition(pos);
}

bool SelfScrollView::CheckEnd() const {
    // The list's own axis: a horizontal list scrolls towards negative x.
    return Scroll() >= spaceSize * float(vos.size()) - seeSize - spaceSize;
}

// ---- cells ----

GameObject* SelfScrollView::NewCell(const GameObject* templ) {
    GameObject* d = dragObject.Get();
    plat::Runtime* rt = gameObject()->runtime();
    if (!templ || !d || !rt) return nullptr;
    GameObject* cell = rt->Instantiate(*templ, d);
    Tools::ChangeMaskLayer(cell, d->layer());
    cell->SetLocalScale(kCellScale);
    return cell;
}

// The record must lie inside vos, since no check is made here.
void SelfScrollView::Bind(GameObject* cell, int record) {
    if (SelfScrollBar* bar = cell->GetComponent<SelfScrollBar>()) bar->Create(vos[size_t(record)]);
    cell->SetName("bar" + std::to_string(record));
}

bool SelfScrollView::PlaceCell(GameObject* cell) {
    // An unset pitch is taken from the first cell's collider along the list's axis. The cell count
    // follows from it with two to spare: window 400 and pitch 100 give 6.
    if (spaceSize <= 0) {
        const plat::BoxCollider* box = cell->GetComponent<plat::BoxCollider>();
        const float size = box ? (Vertical() ? box->size.y : box->size.x) : 0.0f;
        if (size <= 0) {
            plat::Log::Error("SelfScrollView: the first cell of " + gameObject()->name() +
                             " has no box collider to take the pitch from; no cells made");
            return false;
        }
        spaceSize = size;
        viewNum = int(seeSize / spaceSize + 2);
    }
    const int n = al.length;
    // A group that does not overfill the window is centred: maxChild 3 at pitch 100 in a window of
    // 400. A maxChild of 0 turns centring off.
    if (maxChild == 0 || seeSize < spaceSize * float(maxChild)) cell->SetLocalPosition(PlaceOf(startIndex + n));
    else cell->SetLocalPosition(CentredPlace(n));
    if (scrollGroupIndex == 0) scrollGroupIndex = NextScrollGroup();
    if (SelfScrollBar* bar = cell->GetComponent<SelfScrollBar>()) bar->Group = scrollGroupIndex;
    Bind(cell, endIndex);
    al.Add(cell);
    endIndex += 1;
    viewSize = spaceSize * float(al.length);
    return true;
}

GameObject* SelfScrollView::AddChild(const GameObject* templ, const EventParam& vo, Vec3 argPos) {
    if (!instant) {
        instant = templ;
        otherPos = {0, 0, -0.001f};
    }
    // The record is kept even if no cell gets made. Past viewNum cells the result is nullptr, and
    // the record shows up later through Recycle or a jump.
    vos.push_back(vo);
    GameObject* made = nullptr;
    if (al.length < viewNum) {
        made = NewCell(templ);
        if (made && !PlaceCell(made)) {
            // A cell refused for want of a pitch never entered al, so Remove would not find it; it
            // has to be destroyed here.
            gameObject()->runtime()->Destroy(made);
            made = nullptr;
        }
        if (made && startTweenType == StartTweenType::TweenPostion && !hadPlayTween) PlayEntry(made, argPos);
    } else {
        // The first record beyond the cell limit ends the entry tweens. Remove does not clear this
        // flag, so cells of a refilled list appear in place.
        hadPlayTween = true;
    }
    childSize = spaceSize * float(vos.size());
    return made;
}

void SelfScrollView::PlayEntry(GameObject* cell, Vec3 argPos) {
    int waiting = 0;
    for (int i = 0; i < al.length; ++i)
        if (GameObject* c = al.Get(i))
            if (const TweenFinished* f = c->GetComponent<TweenFinished>(); f && !f->hadFinished) ++waiting;
    // Added after the count above, so that the new cell, already in al, does not count itself.
    // With two entries still unfinished the third cell waits 0.8 seconds.
    if (!cell->GetComponent<TweenFinished>()) cell->AddComponent<TweenFinished>();
    const Vec3 place = cell->localPosition();
    // The entry starts one window and one pitch further along the list: with window 400 and pitch
    // 100, 500 below or to the right of its place.
    const Vec3 from = Vertical() ? Vec3(argPos.x, place.y - seeSize - spaceSize, argPos.z)
                                 : Vec3(place.x + seeSize + spaceSize, argPos.y, argPos.z);
    plat::TweenPosition* tw = plat::TweenPosition::Begin(cell, 0.35f, place);
    tw->delay = float(waiting) * 0.4f;
    tw->from = from;
    cell->SetLocalPosition(from);
    if (!Vertical()) {
        plat::Ref<GameObject> ref(cell);
        tw->AddOnFinished([ref] {
            if (GameObject* c = ref.Get()) c->SendMessage("FinishTween");
        }, plat::ObjRef(cell));
    }
    tw->ResetToBeginning();
    tw->PlayForward();
}

// Needs endIndex below the record count, which Recycle checks. Both indexes rise by one, so a run
// of records 0 to 5 becomes 1 to 6.
void SelfScrollView::FirstToEnd() {
    GameObject* d = dragObject.Get();
    GameObject* cell = al.RemoveAt(0);
    if (!cell) return;
    startIndex += 1;
    if (d && cell->parent() != d) cell->SetParent(d);
    cell->SetLocalScale(kCellScale);
    cell->SetLocalPosition(PlaceOf(endIndex));
    Bind(cell, endIndex);
    al.Add(cell);
    endIndex += 1;
    if (ChangeCall) ChangeCall();
}

void SelfScrollView::LastToFront() {
    GameObject* d = dragObject.Get();
    GameObject* cell = al.RemoveAt(al.length - 1);
    if (!cell) return;
    startIndex -= 1;
    if (d && cell->parent() != d) cell->SetParent(d);
    cell->SetLocalScale(kCellScale);
    // PlaceOf serves when no live first cell is left to measure from; otherwise the place is one
    // pitch before that cell.
    Vec3 pos = PlaceOf(startIndex);
    if (GameObject* first = al.Get(0)) {
        pos = first->localPosition();
        if (Vertical()) pos.y += spaceSize;
        else pos.x -= spaceSize;
    }
    cell->SetLocalPosition(pos);
    Bind(cell, startIndex);
    al.AddAt(cell, 0);
    endIndex -= 1;
    if (ChangeCall) ChangeCall();
}

void SelfScrollView::Recycle() {
    // Cells move only when the window passes the end of the run. With pitch 100, window 400 and
    // six cells from record 0, a scroll of 250 exceeds 600 - 400, so one cell goes to the end; at
    // 150 none does. The loops let one large move pass many records.
    const float p = spaceSize, s = seeSize;
    const int count = int(vos.size());
    const float q = Scroll();
    while (al.length > 0 && endIndex < count && q - p * float(startIndex) > viewSize - s) FirstToEnd();
    while (al.length > 0 && startIndex > 0 && q - p * float(startIndex) < 0) LastToFront();
}

// ---- jumps ----

void SelfScrollView::MoveToIndex(int mindex) {
    if (vos.empty() || spaceSize <= 0) return;
    ifEnd = false;
    const int count = int(vos.size());
    const int page = int(seeSize / spaceSize + 1);
    // The start is held back so that a page of records follows it: with 20 records and a page of
    // 5, index 18 starts at 15.
    startIndex = std::max(0, std::min(std::max(0, count - page), mindex));
    mvPoint = spaceSize * float(startIndex);
    SetScroll(mvPoint);

    // The live cells are set aside because al is refilled from empty; they are reused in order
    // before new ones are made from the first template.
    std::vector<GameObject*> old;
    for (int i = 0; i < al.length; ++i)
        if (GameObject* c = al.Get(i)) old.push_back(c);
    al.Clear();
    const int first = startIndex;
    for (int g = first; g < first + viewNum; ++g) {
        const size_t slot = size_t(g - first);
        GameObject* cell = slot < old.size() ? old[slot] : nullptr;
        if (g < count) {
            if (!cell) cell = NewCell(instant);
            if (!cell) break;
            endIndex = g + 1;
            Bind(cell, g);
            cell->SetLocalPosition(PlaceOf(g));
            al.Add(cell);
        } else if (cell) {
            // Past the last record a spare cell goes in front of the run instead: with 20 records,
            // six cells and a start of 15, the sixth cell shows record 14. When the run already
            // begins at record 0 there is nothing left to show, and the cell is destroyed.
            if (startIndex <= 0) {
                gameObject()->runtime()->Destroy(cell);
                continue;
            }
            startIndex -= 1;
            Bind(cell, startIndex);
            cell->SetLocalPosition(PlaceOf(startIndex));
            al.AddAt(cell, 0);
        }
    }
    SetScroll(std::clamp(Scroll(), 0.0f, MaxScroll()));
    if (moveEndCallBack) moveEndCallBack();
}

void SelfScrollView::MoveToEnd() {
    if (vos.empty() || spaceSize <= 0) return;
    const int page = int(seeSize / spaceSize + 1);
    MoveToIndex(std::max(0, int(vos.size()) - page));
    // The jump can stop short of the end: 20 records of 100 in a window of 400 start at scroll
    // 1500, while the end is at 1600.
    SetScroll(MaxScroll());
    Recycle();
    // Set last, because MoveToIndex clears it.
    ifEnd = true;
}

void SelfScrollView::Remove() {
    plat::Runtime* rt = gameObject()->runtime();
    for (int i = 0; i < al.length; ++i) {
        GameObject* c = al.Get(i);
        if (!c) continue;
        if (SelfScrollBar* bar = c->GetComponent<SelfScrollBar>()) bar->Remove();
        if (rt) rt->Destroy(c);
    }
    al.Clear();
    DragObjectMove({0, 0, 0});
    // The pitch, viewNum and the group number outlast this reset, so a refilled list does not
    // measure its first cell again.
    startIndex = endIndex = 0;
    vos.clear();
    childSize = 0;
    viewSize = 0;
    instant = nullptr;
    draging = false;
    // A release tween still running would go on moving the drag object after its reset to zero.
    if (GameObject* d = dragObject.Get(); d && rt)
        if (plat::TweenPosition* tw = d->GetComponent<plat::TweenPosition>()) rt->Destroy(tw);
}

void SelfScrollView::PerfectSee() {
    if (maxChild == 0 || seeSize <= spaceSize * float(maxChild)) return;
    for (int i = 0; i < maxChild && i < al.length; ++i)
        if (GameObject* c = al.Get(i)) c->SetLocalPosition(CentredPlace(i));
}

void SelfScrollView::AdaptiveResetUI() {
    if (Vertical()) return;
    plat::UIPanel* panel = uiPanel ? uiPanel.Get() : gameObject()->GetComponent<plat::UIPanel>();
    // Without a clip region there is no new width to follow.
    if (!panel) return;
    // Later calls scale the values captured first, so repeated calls do not compound. At one and a
    // half times ManualWidth a clip 600 wide becomes 900, yet seeSize never exceeds its captured
    // length.
    if (!adaptCaptured_) {
        adaptCaptured_ = true;
        startClip_ = panel->baseClipRegion();
        startSeeSize_ = seeSize;
    }
    const float w = startClip_.z * float(AdaptiveUI::width) / float(AdaptiveUI::ManualWidth);
    panel->SetBaseClipRegion({startClip_.x, startClip_.y, w, startClip_.w});
    seeSize = std::min(startSeeSize_, w);
}

// ---- pointer ----

float SelfScrollView::PointerAxis() const {
    const plat::Vec2 p = gameObject()->runtime()->input().pointerPosition();
    return Vertical() ? p.y : p.x;
}

bool SelfScrollView::CheckRay() const {
    if (!blCheckRay) return true;
    const plat::UICamera* cam = uiCamera.Get();
    if (!cam) return false;
    const plat::Input& in = gameObject()->runtime()->input();
    const GameObject* hit = cam->HitTest(plat::UICamera::ScreenToUI(in, in.pointerPosition()));
    // Walks up from the object under the pointer until it meets a cell of this list's group. A
    // panel met first ends the search, so the press is not taken as this list's.
    for (const GameObject* o = hit; o; o = o->parent()) {
        if (const SelfScrollBar* bar = o->GetComponent<SelfScrollBar>(); bar && bar->Group == scrollGroupIndex) return true;
        if (o->GetComponent<plat::UIPanel>()) return false;
    }
    return false;
}

void SelfScrollView::StopTween() {
    if (GameObject* d = dragObject.Get())
        if (plat::TweenPosition* tw = d->GetComponent<plat::TweenPosition>(); tw && tw->enabled()) {
            tw->SetEnabled(false);
            // During the release tween dragObjectPos already holds the target; reading the real
            // position back keeps the list from jumping there when it is caught in motion.
            dragObjectPos = d->localPosition();
        }
}

void SelfScrollView::Update() {
    GameObject* d = dragObject.Get();
    if (!d || childSize <= seeSize) return;
    const plat::Input& in = gameObject()->runtime()->input();
    if (in.pointerDown()) {
        if (CheckRay()) {
            draging = true;
            const plat::Vec2 p = in.pointerPosition();
            lastClick = {p.x, p.y, 0};
            ifEnd = false;
            startPoint = PointerAxis();
            StopTween();
        } else {
            draging = false;
        }
    }
    if (!draging) return;
    const float inside = MaxScroll();
    if (in.pointerHeld() && !in.pointerUp()) {
        nowPoint = PointerAxis();
        mvPoint = nowPoint - startPoint;
        startPoint = nowPoint;
        // Travel is counted since the previous frame. Moving the pointer up, or to the left in a
        // horizontal list, scrolls towards the end, hence the opposite signs.
        SetScroll(Scroll() + (Vertical() ? mvPoint : -mvPoint) * mvRate);
        // Beyond either end the list follows the pointer without recycling; the release below
        // brings it back.
        if (Scroll() > 0 && Scroll() < inside) Recycle();
        return;
    }
    if (in.pointerUp() || !in.pointerHeld()) {
        draging = false;
        nowPoint = PointerAxis();
        mvPoint = nowPoint - startPoint;
        startPoint = nowPoint;
        SetScroll(Scroll() + (Vertical() ? mvPoint : -mvPoint) * mvRate);
        // Clamped first, then recycled: a release far past an end still leaves the right records bound.
        const float target = std::clamp(Scroll(), 0.0f, inside);
        const Vec3 from = dragObjectPos;
        SetScroll(target);
        Recycle();
        const Vec3 to = dragObjectPos;
        // Recycle needed the target position, but the object returns to where it was let go so
        // that the tween can carry it: released at 650 with a limit of 600, it glides back 50.
        // dragObjectPos keeps the target, so Scroll reports the final place meanwhile.
        d->SetLocalPosition(from);
        dragObjectPos = to;
        plat::TweenPosition* tw = plat::TweenPosition::Begin(d, Vertical() ? 0.01f : 0.3f, to);
        // The list may be destroyed before the tween ends, so the callback holds a Ref and looks
        // the list up again.
        plat::Ref<SelfScrollView> self(this);
        tw->SetOnFinished([self] {
            if (SelfScrollView* list = self.Get())
                if (list->moveEndCallBack) list->moveEndCallBack();
        }, plat::ObjRef(gameObject()));
    }
}
