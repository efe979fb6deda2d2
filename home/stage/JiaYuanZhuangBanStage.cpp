/*
 * Builds a home's tile grid and its furniture and lets the player rearrange the pieces. Both
 * Create overloads record whose home is shown and call Build, which fills two tile maps, lays out
 * the markers and loads the pieces. In decoration mode a piece goes through StartDrag,
 * PlacedJugement and EndDrag, which free, test and occupy tiles in the map of its layer. The list
 * cells holds the pieces on stage, while tempCells holds those added in this mode and not yet
 * dropped on a tile. Tiles are (column, row) pairs, but the marker tables are keyed by row first.
 */
#include "home/stage/JiaYuanZhuangBanStage.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/stage/JiaYuanMovableCell.h"
#include "home/stage/JiaYuanZhuangBanObj.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanMapPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanZhuangBanStage::Fields(plat::FieldVisitor& v) {
    v.Field("blockWidth", blockWidth);
    v.Field("blockHeigth", blockHeigth);
    v.Field("tan", tan);
    v.Field("width", width);
    v.AssetField("mapObj", mapObj);
    v.Field("stage", stage);
    v.Field("tsJiaJu", tsJiaJu);
    v.Field("limit", limit);
}

const JiaYuanModel* JiaYuanZhuangBanStage::NowModel() const {
    switch (shown_) {
    case Shown::Own: return JiaYuanModel::Own();
    case Shown::Visited: return JiaYuanModel::Visited();
    default: return nullptr;
    }
}

StageMap* JiaYuanZhuangBanStage::GetMap(int32_t layer) {
    for (StageMap& m : maps)
        if (m.id == layer) return &m;
    return nullptr;
}

void JiaYuanZhuangBanStage::ResetMaps() {
    maps.clear();
    // The two maps stand for layers 0 and 1; a piece whose row names another layer finds no map
    // and is skipped.
    maps.emplace_back().Init(0);
    maps.emplace_back().Init(1);
}

void JiaYuanZhuangBanStage::Create(const JiaYuanModel* model, int32_t stageType) {
    type = stageType;
    // A street left from an earlier Create would otherwise be drawn by ShowView when the model is
    // null.
    nowJieQuVo.reset();
    if (!model) shown_ = Shown::None;
    else if (model == JiaYuanModel::Own()) shown_ = Shown::Own;
    else if (model == JiaYuanModel::Visited()) shown_ = Shown::Visited;
    else {
        plat::Log::Error("JiaYuanZhuangBanStage: a home that is neither the own nor the visited one; shown without it");
        shown_ = Shown::None;
    }
    Build();
}

void JiaYuanZhuangBanStage::Create(const JieQuRoleVo& street, int32_t stageType) {
    type = stageType;
    // With None, NowModel returns null, so the street gets no tile markers and its pieces can be
    // neither clicked nor moved.
    shown_ = Shown::None;
    nowJieQuVo = street;
    Build();
}

// The order matters: initConfig adds tiles to the fresh maps, InitMap makes markers from those
// tiles, and ShowView marks the tiles its pieces cover. The piece lists are emptied together with
// the layer that holds their objects.
void JiaYuanZhuangBanStage::Build() {
    ResetMaps();
    cells.clear();
    tempCells.clear();
    nowDragCell = {};
    if (plat::GameObject* layer = tsJiaJu.Get()) Tools::ClearTransFormChild(layer);
    initConfig();
    InitMap();
    ShowView();
}

void JiaYuanZhuangBanStage::initConfig() {
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!tables || !tables->staticJiaYuanMapPool) return;
    const JiaYuanModel* model = NowModel();
    for (const StaticJiaYuanMapVo* row : tables->staticJiaYuanMapPool->GetStaticDataVosByType(type)) {
        // A street view shows another player's home, whose expansions it does not know.
        const bool taken = model ? row->kuojianLevel <= model->kuozhan : row->kuojianLevel == 0;
        if (!taken) continue;
        // Both layers get the same tiles but keep separate states, so a piece on layer 0 does not
        // block one on layer 1.
        for (StageMap& m : maps) m.AddPos(row->x, row->y, row->state);
    }
}

// Rows run downwards and are sheared sideways by y / tan. With blockWidth 80, blockHeigth 40 and
// tan 2, row 1, column 2 gives y = -40 - 20 = -60 and x = 160 - 30 = 130.
plat::Vec3 JiaYuanZhuangBanStage::TileCenter(int32_t row, int32_t column) const {
    const float y = -blockHeigth * float(row) - blockHeigth / 2;
    const float x = blockWidth * float(column) + y / tan;
    return {x, y, 0};
}

void JiaYuanZhuangBanStage::InitMap() {
    mapWidget.Clear();
    mapWidgetPos.Clear();
    if (plat::GameObject* layer = stage.Get()) Tools::ClearTransFormChild(layer);
    const StageMap* top = GetMap(1);
    if (!top) return;
    const bool markers = NowModel() != nullptr;
    for (const auto& [row, columns] : top->map) {
        auto& widgets = mapWidget[row];
        auto& centres = mapWidgetPos[row];
        for (const auto& [column, state] : columns) {
            const plat::Vec3 centre = TileCenter(row, column);
            // Centres are stored even when no markers are made.
            centres[column] = centre;
            if (!markers) continue;
            plat::GameObject* go = Tools::CreateSceneObject(mapObj, stage.Get(), centre, {1, 1, 1});
            auto* marker = go ? go->GetComponent<JiaYuanZhuangBanObj>() : nullptr;
            if (!marker) continue;
            widgets[column] = plat::Ref<JiaYuanZhuangBanObj>(marker);
            marker->Create(row, column);
            // The marker object still exists for a blocked tile, but its visible part is off.
            if (state == StageMap::kBlocked) marker->SetEnable(false);
        }
    }
}

// Here x is the column and y the row. A tile without a live marker gives the zero vector, even if
// its centre is known.
plat::Vec3 JiaYuanZhuangBanStage::GetMapPos(int32_t x, int32_t y) const {
    const auto* row = mapWidget.Find(y);
    const auto* marker = row ? row->Find(x) : nullptr;
    if (!marker || !marker->Get()) return {};
    const auto* centres = mapWidgetPos.Find(y);
    const plat::Vec3* centre = centres ? centres->Find(x) : nullptr;
    return centre ? *centre : plat::Vec3{};
}

// The inverse of TileCenter. With blockWidth 80, blockHeigth 40 and tan 2, the point (130, -60)
// gives column (130 + 30) / 80 = 2 and row -((-60 - 20) / 40) - 1 = 1. The local position of trans
// is added to center, so a block is measured from its piece's position; a null trans measures
// center itself.
std::pair<float, float> JiaYuanZhuangBanStage::CalculateBlock(const plat::GameObject* trans, plat::Vec3 center) const {
    const plat::Vec3 local = trans ? trans->localPosition() : plat::Vec3{};
    const float px = center.x + local.x;
    const float py = center.y + local.y;
    // nearbyint rounds halfway to the even neighbour in the default rounding mode.
    const float column = std::nearbyint((px - py / tan) / blockWidth);
    const float row = -std::nearbyint((py - blockHeigth / 2) / blockHeigth) - 1;
    // Adding 0.0f turns a negative zero, such as the rounding of -0.3, into plain zero.
    return {column + 0.0f, row + 0.0f};
}

// ---- the pieces ----

namespace {
const StaticJiaYuanZhuangBanVo* RowOf(int32_t id) {
    const StaticDataPool* tables = StaticDataPool::instance;
    return tables && tables->staticJiaYuanZhuangBanPool ? tables->staticJiaYuanZhuangBanPool->GetStaticDataVo(id) : nullptr;
}
} // namespace

void JiaYuanZhuangBanStage::OnCreated() {
    if (listening_ || !EventCenter::instance) return;
    plat::Ref<JiaYuanZhuangBanStage> self(this);
    up_ = CallBackFunctionWithObject::Keyed(this, 0, [self](const EventParam& p) {
        if (JiaYuanZhuangBanStage* s = self.Get()) s->JiaYuanZhuangBanUp(p);
    });
    // up_ is kept as a member because OnDestroyed must hand the same callback to RemoveListener.
    EventCenter::instance->AddListener(GameEventTypeDefine::JiaYuanZhuangBanUp, up_);
    listening_ = true;
}

void JiaYuanZhuangBanStage::OnDestroyed() {
    if (listening_ && EventCenter::instance) EventCenter::instance->RemoveListener(GameEventTypeDefine::JiaYuanZhuangBanUp, up_);
    listening_ = false;
}

bool JiaYuanZhuangBanStage::OwnHome() const {
    const JiaYuanModel* m = NowModel();
    // Ownership goes by role name and not by shown_, so a visited model bearing the player's own
    // name counts as own.
    return m && m->roleName == ScreenKit::RoleName();
}

JiaYuanMovableCell* JiaYuanZhuangBanStage::MakeCell(const StaticJiaYuanZhuangBanVo* row, const JiaJuVo& vo, plat::Vec3 at) {
    // Without its furniture layer a piece would become a scene root of its own.
    if (!tsJiaJu.Get()) return nullptr;
    plat::GameObject* go = Tools::CreateSceneObject(JiaYuanMovableCell::kTemplate, tsJiaJu.Get(), at, {1, 1, 1});
    auto* cell = go ? go->GetComponent<JiaYuanMovableCell>() : nullptr;
    if (!cell) {
        plat::Log::Error("JiaYuanZhuangBanStage: no piece from " + std::string(JiaYuanMovableCell::kTemplate));
        return nullptr;
    }
    // The piece joins cells here, whoever asked for it, so callers add it only to tempCells when
    // it is a new one.
    cells.emplace_back(cell);
    cell->Create(this, row, vo, NowModel(), NowModel() == nullptr);
    return cell;
}

void JiaYuanZhuangBanStage::ShowView(const EventParam&) {
    std::vector<JiaJuVo> records;
    if (const JiaYuanModel* m = NowModel()) {
        // A model contributes its furniture and its items of this stage type; a street contributes
        // its furniture only.
        records = m->GetUsedJiaJuVosByType(type);
        for (const JiaYuanItemVo& item : m->useItemList)
            if (item.type == type) records.push_back(item);
    } else if (nowJieQuVo) {
        records = nowJieQuVo->GetUsedJiaJuVosByType(type);
    }
    const bool own = OwnHome();
    for (const JiaJuVo& vo : records) {
        const StaticJiaYuanZhuangBanVo* row = RowOf(vo.id);
        StageMap* map = row ? GetMap(row->layer) : nullptr;
        if (!map) continue;
        plat::Vec3 sum{};
        bool fits = true;
        for (int32_t c = 0; c < row->width; ++c)
            for (int32_t r = 0; r < row->height; ++r) {
                // The saved position is the corner tile with the lowest column and row. A 2 by 1
                // piece at column 3, row 5 covers columns 3 and 4 of row 5.
                const int32_t column = int32_t(vo.pos.x) + c, line = int32_t(vo.pos.y) + r;
                if (int32_t* state = map->State(column, line)) {
                    sum = sum + TileCenter(line, column);
                    *state = StageMap::kLoaded;
                } else {
                    fits = false;
                }
            }
        // A piece that no longer fits goes back to storage once, not once for each lost tile.
        if (!fits && own) {
            JiaYuanPacket pkt(JiaYuanPacket::STORE);
            pkt.x = JiaJuVo::EncodeX(vo.type, vo.pos.x);
            pkt.y = JiaJuVo::EncodeY(vo.type, vo.pos.y);
            pkt.index = vo.id;
            pkt.Send();
        }
        // The piece sits at the mean of its tile centres: two tiles at x 80 and 160 put it at 120.
        // The lower bound of 1 avoids dividing by zero for a row without area.
        const float n = float(std::max(1, row->width * row->height));
        JiaYuanMovableCell* cell = MakeCell(row, vo, {sum.x / n, sum.y / n, 0});
        // A piece that does not fit is hidden for visitors as well, though only the owner's client
        // sends the STORE packet.
        if (cell && !fits) cell->gameObject()->SetActive(false);
    }
    // A freshly loaded stage starts outside decoration mode.
    SetEnable(false);
}

// In decoration mode the owner can click all pieces and move those not of jiajuType 2. Outside it
// nothing moves and only jiajuType 2 can be clicked. In a home that is not the player's own, both
// flags are off in either mode.
void JiaYuanZhuangBanStage::SetEnable(bool bl) {
    const bool own = OwnHome();
    for (const auto& ref : cells) {
        JiaYuanMovableCell* cell = ref.Get();
        if (!cell) continue;
        const bool item = cell->Row() && cell->Row()->jiajuType == 2;
        if (bl) {
            cell->clickable = own;
            cell->movable = own && !item;
        } else {
            cell->movable = false;
            cell->clickable = own && item;
        }
    }
    if (!bl) {
        // A copy is walked because RemoveCell erases from tempCells, which would invalidate the
        // iterators.
        const auto temp = tempCells;
        for (auto it = temp.rbegin(); it != temp.rend(); ++it)
            if (JiaYuanMovableCell* cell = it->Get()) {
                // The piece leaves the lists before its object is destroyed. Pieces already
                // dropped on tiles are no longer in tempCells and stay.
                RemoveCell(cell);
                gameObject()->runtime()->Destroy(cell->gameObject());
            }
        tempCells.clear();
    }
    ScreenKit::Show(stage, bl);
    ZhuangBanMode = bl;
}

int32_t JiaYuanZhuangBanStage::LimitSum() const {
    int32_t sum = 0;
    // Sums areas, not pieces: one of 2 by 3 tiles counts 6. Layer 0 is left out, and new pieces
    // not yet dropped are included, since they are in cells too.
    for (const auto& ref : cells)
        if (const JiaYuanMovableCell* cell = ref.Get(); cell && cell->Row() && cell->Row()->layer == 1)
            sum += cell->Row()->width * cell->Row()->height;
    return sum;
}

void JiaYuanZhuangBanStage::JiaYuanZhuangBanUp(const EventParam& obj) {
    if (!ZhuangBanMode) return;
    auto* const* boxed = std::any_cast<const StaticJiaYuanZhuangBanVo*>(&obj);
    const StaticJiaYuanZhuangBanVo* row = boxed ? *boxed : nullptr;
    if (!row) return;
    if (LimitSum() >= limit) return ScreenKit::Tip(kLimitTip);
    // New pieces are not in the model's used list, so they are counted here; otherwise repeated
    // taps could bring out more copies than owned.
    const int32_t fresh = int32_t(std::count_if(tempCells.begin(), tempCells.end(), [row](const auto& ref) {
        return ref.Get() && ref.Get()->jiaJuVo.id == row->id;
    }));
    // Copies are always the player's own, also while another player's home is shown.
    const JiaYuanModel* mine = JiaYuanModel::Own();
    const int32_t placed = mine ? int32_t(mine->GetUsedJiaJusById(row->id).size()) : 0;
    const int32_t owned = mine ? int32_t(mine->GetJiaJusById(row->id).size()) : 0;
    // With 3 owned, 2 placed and 1 new on stage, 2 + 1 reaches 3 and another copy is refused.
    if (fresh + placed >= owned) return ScreenKit::Tip(kUsedUpTip);
    plat::GameObject* layer = tsJiaJu.Get();
    // The new piece appears at the world origin, converted into the layer's coordinates.
    const plat::Vec3 at = layer ? layer->InverseTransformPoint({0, 0, 0}) : plat::Vec3{};
    JiaJuVo vo(row->id, JiaJuVo::kNoTile, JiaJuVo::kNoTile, 0);
    vo.type = type;
    // The piece is now in both lists; EndDrag takes it out of tempCells once it lands.
    if (JiaYuanMovableCell* cell = MakeCell(row, vo, {at.x, at.y, 0})) tempCells.emplace_back(cell);
}

void JiaYuanZhuangBanStage::SetTiles(const JiaYuanMovableCell& cell, int32_t state) {
    const StaticJiaYuanZhuangBanVo* row = cell.Row();
    StageMap* map = row ? GetMap(row->layer) : nullptr;
    // A piece that has no tile yet leaves the map untouched, so callers need not check first.
    if (!map || !cell.HasTile()) return;
    for (int32_t c = 0; c < row->width; ++c)
        for (int32_t r = 0; r < row->height; ++r)
            if (int32_t* s = map->State(int32_t(cell.jiaJuVo.pos.x) + c, int32_t(cell.jiaJuVo.pos.y) + r)) *s = state;
}

void JiaYuanZhuangBanStage::StartDrag(JiaYuanMovableCell* picked) {
    if (!picked || !picked->Row() || !GetMap(picked->Row()->layer)) return;
    for (const auto& ref : cells) {
        JiaYuanMovableCell* cell = ref.Get();
        if (!cell) continue;
        if (cell != picked) {
            cell->ChangeSelect(false);
            continue;
        }
        cell->ChangeSelect(true);
        nowDragCell = ref;
        // Its own tiles are freed for the drag, or the piece would block itself when moved by just
        // one tile.
        SetTiles(*cell, StageMap::kFree);
    }
}

std::vector<JiaYuanZhuangBanStage::Tile> JiaYuanZhuangBanStage::CalculateCanPlacedBlocks(
    const std::vector<plat::Ref<plat::GameObject>>& ts, plat::Vec3 center, int32_t layer) {
    std::vector<Tile> out;
    const StageMap* map = GetMap(layer);
    if (!map) return out;
    for (const auto& t : ts) {
        const Tile tile = CalculateBlock(t.Get(), center);
        const int32_t* state = map->State(int32_t(tile.first), int32_t(tile.second));
        // Only free tiles are returned, so a result shorter than ts means that some block is off
        // the map or on an occupied tile.
        if (state && *state == StageMap::kFree) out.push_back(tile);
    }
    return out;
}

std::vector<JiaYuanZhuangBanStage::Tile> JiaYuanZhuangBanStage::PlacedJugement(
    const std::vector<plat::Ref<plat::GameObject>>& ts, plat::Vec3 center, int32_t layer) {
    std::vector<Tile> out = CalculateCanPlacedBlocks(ts, center, layer);
    // The highlight of the previous position is cleared first, or the tiles passed over would stay
    // lit.
    ResetMap();
    for (const Tile& t : out) {
        // Markers are shared by both layers, while the free test above uses the map of the given
        // layer.
        const auto* row = mapWidget.Find(int32_t(t.second));
        const auto* marker = row ? row->Find(int32_t(t.first)) : nullptr;
        if (marker && marker->Get()) marker->Get()->Select(true);
    }
    return out;
}

void JiaYuanZhuangBanStage::ResetMap() {
    for (auto& [row, columns] : mapWidget)
        for (auto& [column, marker] : columns)
            if (JiaYuanZhuangBanObj* m = marker.Get()) m->Select(false);
}

void JiaYuanZhuangBanStage::EndDrag(JiaYuanMovableCell* cell) {
    if (!cell || !cell->Row()) return;
    StageMap* map = GetMap(cell->Row()->layer);
    if (!map) return;
    ResetMap();
    const std::vector<Tile> tiles = CalculateCanPlacedBlocks(cell->blocks, cell->gameObject()->localPosition(), cell->Row()->layer);
    const size_t markers = cell->blocks.size();
    cell->ChangeSelect(false);
    // All blocks must land on free tiles: 3 free out of 4 sends the piece back. A piece without
    // blocks is refused too, which also keeps the division below from having a zero count.
    if (tiles.size() != markers || markers == 0) {
        cell->ResetPos();
        // StartDrag freed the old tiles, so they are occupied again after ResetPos. A new piece
        // has none and stays in tempCells for another try.
        SetTiles(*cell, StageMap::kDropped);
        return;
    }
    plat::Vec3 sum{};
    for (const Tile& t : tiles) {
        sum = sum + TileCenter(int32_t(t.second), int32_t(t.first));
        if (int32_t* s = map->State(int32_t(t.first), int32_t(t.second))) *s = StageMap::kDropped;
    }
    const float n = float(tiles.size());
    cell->ApplyPos({sum.x / n, sum.y / n, 0});
    // Once dropped the piece is no longer temporary, so leaving decoration mode does not destroy
    // it.
    Forget(tempCells, cell);
}

void JiaYuanZhuangBanStage::Forget(std::vector<plat::Ref<JiaYuanMovableCell>>& list, const JiaYuanMovableCell* cell) {
    // References whose piece is gone are swept out in the same pass.
    list.erase(std::remove_if(list.begin(), list.end(), [cell](const auto& r) { return !r.Get() || r.Get() == cell; }), list.end());
}

// Only the bookkeeping is undone here: tiles are freed or the temporary entry dropped. Destroying
// the object is left to the caller.
void JiaYuanZhuangBanStage::RemoveCell(JiaYuanMovableCell* cell) {
    if (!cell || !cell->Row() || !GetMap(cell->Row()->layer)) return;
    if (cell->HasTile()) SetTiles(*cell, StageMap::kFree);
    else Forget(tempCells, cell);
    Forget(cells, cell);
}
