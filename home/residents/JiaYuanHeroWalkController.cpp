/*
 * Keeps the residents strolling over the stage's walkable tiles. InitWalk is the entry: it drops
 * pending steps, rebuilds canPos from the table and the screen limits, and gives the residents
 * distinct random tiles. From then on a timer drives each one: Schedule waits, then Walk picks a
 * neighbour through FindTarget, moves the cell and calls Schedule again. heroPoses runs parallel
 * to heros and is the shared record of taken tiles, while nowMap tells which tiles are free at the
 * moment.
 */
#include "home/residents/JiaYuanHeroWalkController.h"

#include <algorithm>
#include <string_view>

#include "core/TimeLine.h"
#include "home/residents/JiaYuanHeroCell.h"
#include "home/stage/JiaYuanDepthTool.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "home/stage/StageMap.h"
#include "platform/render/RenderBox.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanMapPool.h"
#include "ui/lists/AdaptiveUI.h"

namespace {
constexpr int32_t kHouse = 1;
} // namespace

void JiaYuanHeroWalkController::Fields(plat::FieldVisitor& v) {
    v.Field("heros", heros);
    v.Field("walkDelta", walkDelta);
}

// Collects candidates by the table alone; what stands on them is checked later through Free.
// Without the table canPos stays empty, and InitWalk then places nobody.
void JiaYuanHeroWalkController::InitCanPos() {
    canPos.clear();
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticJiaYuanMapPool) return;
    for (const StaticJiaYuanMapVo& row : t->staticJiaYuanMapPool->datapool)
        if (row.type == kHouse && row.state == 0) canPos.emplace_back(row.x, row.y);
}

void JiaYuanHeroWalkController::KeepOnScreen() {
    const JiaYuanZhuangBanStage* s = stage.Get();
    if (!s) return;
    // How far a resident reaches left and right of its feet, in world units: its figure, its
    // shadow and its add-speed button (which sits right of the figure, shown or not).
    float left = 0, right = 0, originX = 0, scaleX = 1;
    bool measured = false;
    for (const plat::Ref<JiaYuanHeroCell>& ref : heros) {
        const JiaYuanHeroCell* cell = ref.Get();
        if (!cell || !cell->staticHeroVo) continue;
        const plat::GameObject* go = cell->gameObject();
        const float at = go->WorldPosition().x;
        auto reach = [&](const plat::Rect& r) {
            // left stays at or below 0 and right at or above 0. Both take the widest reach over
            // the residents, so one tile list fits them all.
            left = std::min(left, r.x - at);
            right = std::max(right, r.xMax() - at);
        };
        for (plat::RenderBox* box : plat::CollectRenderBoxes(*go, true)) {
            const std::string_view kind = box->BoxKind();
            if (kind == "skeleton" || kind == "armature")
                if (auto* c = dynamic_cast<plat::Component*>(box)) reach(plat::FigureBounds(*box, *c->gameObject()));
        }
        if (const plat::Widget* shadow = cell->objShadow.Get()) reach(shadow->WorldRect());
        if (const plat::GameObject* btn = cell->btnAddSpeed.Get())
            if (const auto* w = btn->GetComponent<plat::Widget>()) reach(w->WorldRect());
        if (!measured) {
            scaleX = go->parent() ? go->parent()->LossyScale().x : 1.f;
            // World x of the parent's origin, taken from the first resident measured and used for
            // every tile. At world x 30, local x 100 and scale 0.5 it is 30 - 50 = -20, so a map x
            // of 200 lands at 80.
            originX = at - go->localPosition().x * scaleX;
            measured = true;
        }
    }
    if (!measured) return;
    const float half = float(AdaptiveUI::width) / 2;
    // The screen spans -half to half in world x. With a width of 640 and right = 40, a tile at x =
    // 300 reaches 340, past 320, and is dropped.
    std::erase_if(canPos, [&](const Tile& t) {
        const float x = originX + s->GetMapPos(t.first, t.second).x * scaleX;
        return x + left < -half || x + right > half;
    });
}

bool JiaYuanHeroWalkController::Free(Tile tile) const {
    const int32_t* state = nowMap ? nowMap->State(tile.first, tile.second) : nullptr;
    return state && *state == StageMap::kFree;
}

int JiaYuanHeroWalkController::Depth(Tile tile) const {
    const JiaYuanZhuangBanStage* s = stage.Get();
    return JiaYuanDepthTool::GetDepth(tile.first, tile.second, 2, s ? s->width : 0, 1);
}

void JiaYuanHeroWalkController::InitWalk(JiaYuanZhuangBanStage* on) {
    stage = plat::Ref<JiaYuanZhuangBanStage>(on);
    // Steps pending from an earlier call would otherwise run on beside the new chains.
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    InitCanPos();
    KeepOnScreen();
    nowMap = on ? on->GetMap(1) : nullptr;
    std::vector<Tile> free;
    for (const Tile& tile : canPos)
        if (Free(tile)) free.push_back(tile);
    // Sized before the early return, so that heroPoses matches heros even when nobody walks; Walk
    // and FindTarget rely on it.
    heroPoses.assign(heros.size(), kNone);
    if (int(free.size()) < kMinFree || !on) return;
    plat::Random& random = plat::Random::Shared();
    for (size_t k = 0; k < heros.size(); ++k) {
        JiaYuanHeroCell* cell = heros[k].Get();
        if (!cell || !cell->staticHeroVo || free.empty()) continue;
        const size_t at = size_t(random.Below(int32_t(free.size())));
        const Tile tile = free[at];
        // A drawn tile leaves the list, so no two residents start on the same one.
        free.erase(free.begin() + std::ptrdiff_t(at));
        heroPoses[k] = tile;
        cell->gameObject()->SetLocalPosition(on->GetMapPos(tile.first, tile.second));
        cell->ChangeDepth(Depth(tile));
        Schedule(int(k), tile);
    }
}

void JiaYuanHeroWalkController::Schedule(int cell, Tile tile) {
    // The wait lies between one and two walkDelta, 5 to 10 with the default, so the residents do
    // not step in unison.
    const float pause = walkDelta + plat::Random::Shared().Range(0.f, walkDelta);
    const TimeLineCall step = TimeLineCall::Keyed(this, uintptr_t(cell) + 1, [self = plat::Ref<JiaYuanHeroWalkController>(this), cell, tile](const EventParam&) {
        if (JiaYuanHeroWalkController* c = self.Get()) c->Walk(cell, tile);
    });
    if (TimeLine* t = TimeLine::GetInstance()) t->AddTimeEvent(step, pause, {}, plat::ObjRef(gameObject()));
}

JiaYuanHeroWalkController::Tile JiaYuanHeroWalkController::FindTarget(Tile tile) const {
    const auto [x, y] = tile;
    std::vector<Tile> counting;
    for (const Tile& c : {Tile{x - 1, y}, Tile{x, y - 1}, Tile{x + 1, y}, Tile{x, y + 1}}) {
        if (c.first < 0 || c.second < 0) continue;
        // Also rules out tiles that others are still walking to, since Walk records a target at
        // once. The kNone entries never match, as negative tiles were skipped above.
        if (std::find(heroPoses.begin(), heroPoses.end(), c) != heroPoses.end()) continue;
        if (!Free(c) || std::find(canPos.begin(), canPos.end(), c) == canPos.end()) continue;
        counting.push_back(c);
    }
    if (counting.empty()) return kNone;
    return counting[size_t(plat::Random::Shared().Below(int32_t(counting.size())))];
}

void JiaYuanHeroWalkController::Walk(int k, Tile tile) {
    JiaYuanZhuangBanStage* s = stage.Get();
    JiaYuanHeroCell* cell = k >= 0 && size_t(k) < heros.size() ? heros[size_t(k)].Get() : nullptr;
    if (!s || !cell) return;
    // The stage may have rebuilt its grids since: read the live one.
    nowMap = s->GetMap(1);
    const Tile target = FindTarget(tile);
    if (target == kNone) return;
    const plat::Vec3 to = s->GetMapPos(target.first, target.second);
    const int depth = Depth(target);
    // A step to a lower column or row lowers the depth, so it is applied on arrival; the other
    // steps raise it before moving. With a stage width of 40, going from (5, 3) to (4, 3) changes
    // 2130 to 2128, and 2130 holds during the move.
    if (target.first - tile.first == -1 || target.second - tile.second == -1) {
        // Further back: the figure stays in front of what it passes until it arrives.
        plat::Ref<JiaYuanHeroCell> ref(cell);
        cell->Move(to, [ref, depth](int) {
            if (JiaYuanHeroCell* c = ref.Get()) c->ChangeDepth(depth);
        });
    } else {
        cell->ChangeDepth(depth);
        cell->Move(to);
    }
    // Claims the target before the figure gets there and releases the old tile in the same write.
    heroPoses[size_t(k)] = target;
    Schedule(k, target);
}

void JiaYuanHeroWalkController::OnDestroyed() {
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
}
