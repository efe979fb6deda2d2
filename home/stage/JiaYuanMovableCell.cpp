/*
 * Runs a stage piece through its life: shown by Create, dragged, dropped, picked by a click, and
 * removed. While dragged it draws at a loose depth, and each move asks the stage which tiles lie
 * under the footprint markers. ApplyPos then commits the new tile to the server, and ResetPos puts
 * the piece back. Clicks go out as an event that the listening pieces receive, so picking one
 * closes the buttons of the others. Removal by button, by clear bar or by expiry ends in Remove.
 */
#include "home/stage/JiaYuanMovableCell.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/stage/JiaYuanDepthTool.h"
#include "home/stage/JiaYuanItemClearObj.h"
#include "home/stage/JiaYuanZhuangBanObj.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"

namespace {
const plat::Color kRed{1, 0, 0, 1};
const plat::Color kGreen{0, 1, 0, 1};
constexpr int kDepthStep = 2;
constexpr uintptr_t kExpiryKey = 1;
} // namespace

void JiaYuanMovableCell::Fields(plat::FieldVisitor& v) {
    UIDragDropItem::Fields(v);
    v.Field("box", box);
    v.Field("icon", icon);
    v.Field("groupBtn", groupBtn);
    v.Field("btnRemove", btnRemove);
    v.Field("groupBlocks", groupBlocks);
    v.Field("depthTool", depthTool);
    v.Field("dragScrollView", dragScrollView);
    v.Field("movable", movable);
    v.Field("clickable", clickable);
}

void JiaYuanMovableCell::Create(JiaYuanZhuangBanStage* stage_, const StaticJiaYuanZhuangBanVo* row, const JiaJuVo& vo,
                                const JiaYuanModel* model, bool small_) {
    stage = plat::Ref<JiaYuanZhuangBanStage>(stage_);
    small = small_;
    staticZhuangBanVo = row;
    jiaJuVo = vo;
    initPos = gameObject()->localPosition();
    // Runs before the depth calls below: ShowView may add an effect's widgets to the depth tool,
    // and adding records their offsets without applying a depth.
    ShowView();
    if (HasTile()) {
        nowPos = {jiaJuVo.pos.x, jiaJuVo.pos.y};
        PlaceDepth();
    } else {
        // The order matters: the markers take their depth from the piece's loose depth, and only
        // existing markers can be tinted.
        LooseDepth();
        ChangeSelect(true);
        TintBlocks(kRed);
    }
    // Type 2 stays where it is once it has a tile; without one, CanDrag still allows the drag that
    // places it.
    if (row && row->jiajuType == 2) movable = clickable = false;
    if (model && stage_ && stage_->OwnHome()) ScheduleExpiry();
}

void JiaYuanMovableCell::ScheduleExpiry() {
    const JiaYuanModel* model = stage.Get() ? stage.Get()->NowModel() : nullptr;
    if (!model || !staticZhuangBanVo) return;
    // The item is found by its own record, so two gifts of one kind each keep their own time.
    const auto it = std::find_if(model->useItemList.begin(), model->useItemList.end(), [this](const JiaYuanItemVo& item) {
        return item.id == jiaJuVo.id && item.type == jiaJuVo.type && item.pos.x == jiaJuVo.pos.x && item.pos.y == jiaJuVo.pos.y;
    });
    if (it == model->useItemList.end()) return;
    TimeLine* timeLine = TimeLine::GetInstance();
    if (!timeLine) return;
    plat::Ref<JiaYuanMovableCell> self(this);
    const TimeLineCall expire = TimeLineCall::Keyed(this, kExpiryKey, [self](const EventParam&) {
        // An expired gift is cleared, not stored: storing would hand the owner a visitor's item.
        if (JiaYuanMovableCell* c = self.Get()) c->Remove(JiaYuanPacket::CLEAR_ITEM);
    });
    // Replaces an expiry set by an earlier call, as both carry the same key.
    timeLine->RemoveTimeEvent(expire);
    // Time and server clock are in milliseconds, itemTime in seconds. Placed at 1000000 with an
    // itemTime of 60, at 1030000 the wait is (1060000 - 1030000) / 1000 = 30. The product is taken
    // in 64 bits, because 30 days in milliseconds already exceeds an int32.
    const int64_t delay = (it->time + int64_t(staticZhuangBanVo->itemTime) * 1000 - DataPool::ServerNow()) / 1000;
    if (delay > 0) timeLine->AddTimeEvent(expire, float(delay), {}, plat::ObjRef(gameObject()));
}

void JiaYuanMovableCell::ShowView(const EventParam&) {
    const StaticJiaYuanZhuangBanVo* row = staticZhuangBanVo;
    JiaYuanZhuangBanStage* s = stage.Get();
    if (!row || !s) return;
    plat::UITexture* tex = icon.Get();
    plat::GameObject* target = tex ? tex->gameObject() : nullptr;
    // Three looks: the "-0" picture for a small piece, the plain picture when the effect name is
    // the text "null", and otherwise an effect object that takes the picture's place.
    if (small) {
        HomeUi::SetPicture(tex, "PicRes/JiaYuan/" + row->icon + "-0");
    } else if (row->eft == "null") {
        HomeUi::SetPicture(tex, "PicRes/JiaYuan/" + row->icon);
        if (target) target->SetActive(true);
    } else {
        plat::GameObject* parent = target ? target->parent() : gameObject();
        plat::GameObject* eft = nullptr;
        // The template cache refuses names that leave the effect folder.
        if (row->eft.find("..") == std::string::npos)
            eft = Tools::CreateSceneObject(kEffectFolder + row->eft, parent, {0, 0, 0}, {1, 1, 1});
        if (target) target->SetActive(false);
        if (eft) {
            // From here the effect is what gets tilted and shifted below.
            target = eft;
            if (JiaYuanDepthTool* d = depthTool.Get())
                for (plat::Widget* w : eft->GetComponentsInChildren<plat::Widget>(true)) d->AddWidget(w);
        }
    }
    const float w = float(row->width), h = float(row->height);
    if (target) {
        target->SetLocalEulerAngles({0, 0, kTilt});
        // Shifts the look to suit the slanted footprint. With blocks of 60 by 40, tan 2 and a 2 by
        // 3 piece, x is 30 - 20 + 15 = 25 and y is -60.
        target->SetLocalPosition({s->blockWidth * (w - 1) / 2 - s->blockHeigth * (h - 1) / (2 * s->tan) + 15,
                                  -s->blockHeigth * h / 2, 0});
    }
    if (plat::BoxCollider* b = box.Get()) b->size = {68 * w, 65 * h, 0};
}

// Rebuilds the footprint markers from nothing, or just removes them when bl is false. Either way
// the piece's buttons end up hidden.
void JiaYuanMovableCell::ChangeSelect(bool bl) {
    plat::Runtime* rt = gameObject()->runtime();
    for (const auto& b : blocks)
        if (b.Get()) rt->Destroy(b.Get());
    blocks.clear();
    blocksWidget.clear();
    JiaYuanZhuangBanStage* s = stage.Get();
    if (bl && s && staticZhuangBanVo) {
        const float w = float(staticZhuangBanVo->width), h = float(staticZhuangBanVo->height);
        // One below the piece's last applied depth, so the markers draw under it; the depth must
        // be set before this call.
        const int depth = depthTool.Get() ? depthTool.Get()->depth - 1 : 0;
        for (int c = 0; c < staticZhuangBanVo->width; ++c)
            for (int r = 0; r < staticZhuangBanVo->height; ++r) {
                // Centres the grid on the piece and slants it: y / tan pushes upper rows to the
                // right. For 2 by 2 with blocks of 60 by 40 and tan 2, row 0 has y = 20 and x =
                // -20 and 40, row 1 has y = -20 and x = -40 and 20.
                const float y = s->blockHeigth * (h - 1) / 2 - s->blockHeigth * float(r);
                const float x = s->blockWidth * (1 - w) / 2 + s->blockWidth * float(c) + y / s->tan;
                plat::GameObject* go = Tools::CreateSceneObject(JiaYuanZhuangBanObj::kTemplate, groupBlocks.Get(), {x, y, 0}, {1, 1, 1});
                auto* marker = go ? go->GetComponent<JiaYuanZhuangBanObj>() : nullptr;
                if (!marker) continue;
                blocks.emplace_back(go);
                for (plat::Widget* t : {marker->select.Get(), marker->noSelect.Get()})
                    if (t) t->SetDepth(depth);
                marker->Select(true);
                blocksWidget.emplace_back(marker);
            }
    }
    ScreenKit::Show(groupBtn, false);
}

void JiaYuanMovableCell::TintBlocks(const plat::Color& color) {
    for (const auto& m : blocksWidget)
        if (m.Get()) m.Get()->ChangeColor(color);
}

// Uses the footprint's middle tile with integer halves: a 3 by 2 piece at (4, 6) counts as (5, 7),
// which on a stage 40 wide in layer 1 gives 10 + 280 + 2000 = 2290. The steps match those of the
// walking residents, so the two can be compared.
void JiaYuanMovableCell::PlaceDepth() {
    const JiaYuanZhuangBanStage* s = stage.Get();
    if (!s || !staticZhuangBanVo) return;
    const int x = int(jiaJuVo.pos.x) + staticZhuangBanVo->width / 2;
    const int y = int(jiaJuVo.pos.y) + staticZhuangBanVo->height / 2;
    if (JiaYuanDepthTool* d = depthTool.Get()) d->Create(x, y, kDepthStep, s->width, staticZhuangBanVo->layer);
    if (JiaYuanItemClearObj* c = clearObj.Get())
        if (JiaYuanDepthTool* d = c->depthTool.Get()) d->Create(x, y, kDepthStep, s->width, staticZhuangBanVo->layer);
}

void JiaYuanMovableCell::LooseDepth() {
    const JiaYuanZhuangBanStage* s = stage.Get();
    const int w = s ? s->width : 40;
    using D = JiaYuanDepthTool;
    // With a width of 40 this gives 100 + 2000 + 2000 = 4100, which lifts the piece above pieces
    // on lower tiles.
    if (D* d = depthTool.Get()) d->Create(D::kLooseX, D::kLooseY, kDepthStep, w, D::kLooseLayer);
    if (JiaYuanItemClearObj* c = clearObj.Get())
        if (D* d = c->depthTool.Get()) d->Create(D::kLooseX, D::kLooseY, kDepthStep, w, D::kLooseLayer);
}

void JiaYuanMovableCell::OnItemStart() {
    ScreenKit::Show(groupBtn, false);
    if (plat::GameObject* b = btnRemove.Get()) {
        plat::Ref<JiaYuanMovableCell> self(this);
        BindTap(this, b, "BtnClick", &JiaYuanMovableCell::BtnClick);
    }
    // Registers once, however often this runs; hideBtn_ is kept because OnDestroyed needs the same
    // callback to unregister.
    if (!listening_ && EventCenter::instance) {
        plat::Ref<JiaYuanMovableCell> self(this);
        hideBtn_ = CallBackFunctionWithObject::Keyed(this, 0, [self](const EventParam& p) {
            if (JiaYuanMovableCell* c = self.Get()) c->HideBtn(p);
        });
        EventCenter::instance->AddListener(GameEventTypeDefine::JiaYuanZhuangBanClick, hideBtn_);
        listening_ = true;
    }
}

void JiaYuanMovableCell::OnDestroyed() {
    // Drops the pending expiry along with the piece.
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    if (listening_ && EventCenter::instance) EventCenter::instance->RemoveListener(GameEventTypeDefine::JiaYuanZhuangBanClick, hideBtn_);
    listening_ = false;
}

void JiaYuanMovableCell::OnItemClick() {
    if (!clickable || !EventCenter::instance) return;
    EventCenter::instance->CallEvent(GameEventTypeDefine::JiaYuanZhuangBanClick, EventParam(this));
}

void JiaYuanMovableCell::HideBtn(const EventParam& obj) {
    // The cast gives null for a parameter that holds no piece, so such an event closes the buttons
    // just as picking another piece does.
    auto* const* picked = std::any_cast<JiaYuanMovableCell*>(&obj);
    if (!picked || *picked != this) {
        ScreenKit::Show(groupBtn, false);
        // Destroying the clear button also abandons a bar that is still filling.
        if (JiaYuanItemClearObj* c = clearObj.Get()) gameObject()->runtime()->Destroy(c->gameObject());
        clearObj = {};
        return;
    }
    if (!staticZhuangBanVo || staticZhuangBanVo->jiajuType != 2) {
        ScreenKit::Show(groupBtn, true);
        return;
    }
    // A repeated click keeps the present button and its running bar.
    if (clearObj.Get()) return;
    plat::GameObject* anchor = groupBtn.Get();
    plat::GameObject* parent = anchor ? anchor->parent() : gameObject();
    // Takes the spot of the normal button group, or the piece's own origin when there is none.
    plat::GameObject* go = Tools::CreateSceneObject(kClearTemplate, parent, anchor ? anchor->localPosition() : plat::Vec3{}, {1, 1, 1});
    auto* c = go ? go->GetComponent<JiaYuanItemClearObj>() : nullptr;
    if (!c) return;
    clearObj = plat::Ref<JiaYuanItemClearObj>(c);
    plat::Ref<JiaYuanMovableCell> self(this);
    c->Create(jiaJuVo, [self] { if (JiaYuanMovableCell* p = self.Get()) p->OnCleared(); }, depthTool.Get());
}

void JiaYuanMovableCell::BtnClick(plat::GameObject* btn) {
    if (btn && btn == btnRemove.Get()) DestroyItem();
}

void JiaYuanMovableCell::DestroyItem(const EventParam&) { Remove(JiaYuanPacket::STORE); }

void JiaYuanMovableCell::OnCleared() { Remove(JiaYuanPacket::CLEAR_ITEM); }

// The packet goes first, as it needs the recorded tile, and the stage lets go of the piece before
// the object is destroyed. A piece without a tile was never placed, so the server is told nothing.
void JiaYuanMovableCell::Remove(int op) {
    if (HasTile()) Send(op, jiaJuVo.pos.x, jiaJuVo.pos.y);
    if (JiaYuanZhuangBanStage* s = stage.Get()) s->RemoveCell(this);
    gameObject()->runtime()->Destroy(gameObject());
}

// Takes the tile as arguments; ApplyPos uses this for the old tile and then for the new one.
void JiaYuanMovableCell::Send(int op, float column, float row) {
    JiaYuanPacket pkt(op);
    pkt.x = JiaJuVo::EncodeX(jiaJuVo.type, column);
    pkt.y = JiaJuVo::EncodeY(jiaJuVo.type, row);
    pkt.index = jiaJuVo.id;
    if (op == JiaYuanPacket::LEAVE_ITEM)
        if (const JiaYuanZhuangBanStage* s = stage.Get())
            if (const JiaYuanModel* m = s->NowModel()) pkt.cwName = m->roleName;
    pkt.Send();
}

void JiaYuanMovableCell::OnDragDropStart() {
    // A piece that may not move leaves the gesture to the scroll view; for one that may, scrolling
    // is off until the release.
    if (!CanDrag()) {
        if (plat::UIDragScrollView* d = dragScrollView.Get()) d->SetEnabled(true);
        return;
    }
    // Otherwise a release without any move could reuse the tiles of the previous drag.
    canPlaceBlocks.clear();
    if (JiaYuanZhuangBanStage* s = stage.Get()) s->StartDrag(this);
    LooseDepth();
    if (plat::UIDragScrollView* d = dragScrollView.Get()) d->SetEnabled(false);
}

void JiaYuanMovableCell::OnDragDropMove(plat::Vec2 delta) {
    if (!CanDrag()) return;
    // Moves the piece first, so the position judged below is the new one.
    UIDragDropItem::OnDragDropMove(delta);
    JiaYuanZhuangBanStage* s = stage.Get();
    if (!s || !staticZhuangBanVo) return;
    canPlaceBlocks = s->PlacedJugement(blocks, gameObject()->localPosition(), staticZhuangBanVo->layer);
    // Every marker needs a tile: a 2 by 2 piece that gets 3 tiles turns red.
    TintBlocks(canPlaceBlocks.size() == blocks.size() ? kGreen : kRed);
}

void JiaYuanMovableCell::OnDragDropRelease(plat::GameObject*) {
    if (CanDrag()) {
        // nowPos changes only on a full fit; otherwise it keeps the last good tile. It is set
        // before EndDrag so that the stage finds it ready.
        if (!canPlaceBlocks.empty() && canPlaceBlocks.size() == blocks.size()) nowPos = canPlaceBlocks.front();
        if (JiaYuanZhuangBanStage* s = stage.Get()) s->EndDrag(this);
    }
    if (plat::UIDragScrollView* d = dragScrollView.Get()) d->SetEnabled(true);
}

// Undoes a drag: back to initPos, and from the loose depth to the tile's depth. A piece that never
// had a tile stays loose, with fresh red markers.
void JiaYuanMovableCell::ResetPos() {
    gameObject()->SetLocalPosition({initPos.x, initPos.y, 0});
    if (!HasTile()) {
        LooseDepth();
        ChangeSelect(true);
        TintBlocks(kRed);
    } else {
        PlaceDepth();
    }
}

void JiaYuanMovableCell::ApplyPos(plat::Vec3 pos) {
    gameObject()->SetLocalPosition(pos);
    const bool furniture = !staticZhuangBanVo || staticZhuangBanVo->jiajuType == 1;
    int op = JiaYuanPacket::LEAVE_ITEM;
    if (furniture) {
        // Must precede the write to jiaJuVo.pos, which still holds the old tile. Moving furniture
        // from (2, 3) to (4, 5) sends STORE for (2, 3), then PLACE for (4, 5); other types send
        // only LEAVE_ITEM.
        if (HasTile()) Send(JiaYuanPacket::STORE, jiaJuVo.pos.x, jiaJuVo.pos.y);
        op = JiaYuanPacket::PLACE;
    }
    jiaJuVo.pos = {float(int32_t(nowPos.first)), float(int32_t(nowPos.second)), 0};
    Send(op, jiaJuVo.pos.x, jiaJuVo.pos.y);
    // The new spot becomes the one a later ResetPos returns to.
    initPos = gameObject()->localPosition();
    PlaceDepth();
}
