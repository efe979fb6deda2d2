#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "home/model/JieQuRoleVo.h"
#include "home/stage/InsertionMap.h"
#include "home/stage/StageMap.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

#include "core/CallBack.h"

class JiaYuanModel;
class JiaYuanMovableCell;
class JiaYuanZhuangBanObj;
struct StaticJiaYuanZhuangBanVo;

// One home stage: the yard (type 0) or the inside of the house (type 1), on a grid of slanted
// tiles in two layers. This part holds the grid: which tiles exist for the home's expansion
// level, their centres, the markers of decoration mode and the point-to-tile conversion; and
// the pieces standing on it, which may be moved only in decoration mode in the own home. The
// tile layer (`stage`) and the furniture layer (`tsJiaJu`) share one coordinate frame.
class JiaYuanZhuangBanStage : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanZhuangBanStage)

    void Fields(plat::FieldVisitor& v) override;

    static constexpr const char* kLimitTip = "家具摆放到达上限！";
    static constexpr const char* kUsedUpTip = "家具用光啦！";
    using Tile = std::pair<float, float>; // column, row

    // Builds the stage for a home (the own or the visited one) or, without a model, for a street
    // record of another player's home: new maps, initConfig, InitMap, then the pieces.
    void Create(const JiaYuanModel* model, int32_t stageType);
    void Create(const JieQuRoleVo& street, int32_t stageType);

    // Fills both maps from the map table, tiles of higher expansion levels left out.
    void initConfig();
    // Tile centres for every tile of the layer-1 map; markers only with a home model.
    void InitMap();
    // The centre of column x, row y when a marker stands there; the zero position otherwise.
    plat::Vec3 GetMapPos(int32_t x, int32_t y) const;
    // The tile (column, row) under `center` + the marker's local position; whole numbers,
    // halfway going to the even neighbour.
    std::pair<float, float> CalculateBlock(const plat::GameObject* trans, plat::Vec3 center) const;
    // The centre of a tile by the grid's geometry.
    plat::Vec3 TileCenter(int32_t row, int32_t column) const;

    // The home shown; none for a street view. Looked up in the player data on each call, so a
    // reset of the data never leaves the stage holding a gone model.
    const JiaYuanModel* NowModel() const;
    const std::optional<JieQuRoleVo>& NowJieQuVo() const { return nowJieQuVo; }
    // The layer's map, or none.
    StageMap* GetMap(int32_t layer);
    // The shown home is the player's own.
    bool OwnHome() const;

    // Loads the pieces of the shown record; the argument plays no part.
    void ShowView(const EventParam& = {});
    void SetEnable(bool bl);
    // A decoration row picked in the menu or the item shop: a new piece of it, in decoration
    // mode only.
    void JiaYuanZhuangBanUp(const EventParam& obj);
    void StartDrag(JiaYuanMovableCell* cell);
    // The tiles under the markers that are on the grid and free in `layer`, in marker order.
    std::vector<Tile> CalculateCanPlacedBlocks(const std::vector<plat::Ref<plat::GameObject>>& ts, plat::Vec3 center,
                                               int32_t layer);
    // The same, with the free tiles' markers highlighted.
    std::vector<Tile> PlacedJugement(const std::vector<plat::Ref<plat::GameObject>>& ts, plat::Vec3 center, int32_t layer);
    void EndDrag(JiaYuanMovableCell* cell);
    // Frees the piece's tiles and forgets it; the caller destroys it.
    void RemoveCell(JiaYuanMovableCell* cell);
    void ResetMap();
    // The summed footprint of the layer-1 pieces, which `limit` caps.
    int32_t LimitSum() const;

    std::vector<StageMap> maps;
    float blockWidth = 5;
    float blockHeigth = 3;
    float tan = 0.3f;
    int width = 40;
    InsertionMap<int32_t, InsertionMap<int32_t, plat::Vec3>> mapWidgetPos;
    InsertionMap<int32_t, InsertionMap<int32_t, plat::Ref<JiaYuanZhuangBanObj>>> mapWidget;
    std::string mapObj; // the marker template
    plat::Ref<plat::GameObject> stage;   // tile layer
    plat::Ref<plat::GameObject> tsJiaJu; // furniture layer
    int32_t type = 0;
    int32_t limit = 9999;
    std::vector<plat::Ref<JiaYuanMovableCell>> cells;
    std::vector<plat::Ref<JiaYuanMovableCell>> tempCells;
    plat::Ref<JiaYuanMovableCell> nowDragCell;
    bool ZhuangBanMode = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    enum class Shown { None, Own, Visited };
    Shown shown_ = Shown::None;
    std::optional<JieQuRoleVo> nowJieQuVo;
    void ResetMaps();
    void Build();
    JiaYuanMovableCell* MakeCell(const StaticJiaYuanZhuangBanVo* row, const JiaJuVo& vo, plat::Vec3 at);
    void SetTiles(const JiaYuanMovableCell& cell, int32_t state);
    void Forget(std::vector<plat::Ref<JiaYuanMovableCell>>& list, const JiaYuanMovableCell* cell);
    CallBackFunctionWithObject up_;
    bool listening_ = false;
};
