/*
 * Holds the state a piece carries through a drag. jiaJuVo has the recorded tile, nowPos the tile
 * of the last fitting drop, and initPos the position to fall back to. Moves fill canPlaceBlocks,
 * the release copies its first entry to nowPos, and ApplyPos or ResetPos settles the result.
 * Create has to run before these, since it sets the stage and the row they read.
 */
#pragma once
#include <utility>
#include <vector>

#include "core/CallBack.h"
#include "home/model/JiaJuVo.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIDragDropItem.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UITexture.h"

class JiaYuanDepthTool;
class JiaYuanItemClearObj;
class JiaYuanModel;
class JiaYuanZhuangBanObj;
class JiaYuanZhuangBanStage;
struct StaticJiaYuanZhuangBanVo;

// One piece of furniture or a visitor's item on a decoration stage. The toolkit moves it with
// the pointer; the piece keeps its footprint markers, its depth and its buttons, and on a
// successful drop tells the server where it now stands.
class JiaYuanMovableCell : public plat::UIDragDropItem {
public:
    PLAT_COMPONENT(JiaYuanMovableCell)
    static constexpr const char* kTemplate = "UI/JiaYuanPanel/JiaYuanZhuangBan/JiaYuanMovableObj";
    static constexpr const char* kClearTemplate = "UI/JiaYuanPanel/JiaYuanZhuangBan/JiaYuanItemClearObj";
    static constexpr const char* kEffectFolder = "Effects/jiayuan/zhuangshi/";
    // Rotation about z given to the picture or effect in ShowView.
    static constexpr float kTilt = 26.45f;

    void Fields(plat::FieldVisitor& v) override;

    void Create(JiaYuanZhuangBanStage* stage, const StaticJiaYuanZhuangBanVo* row, const JiaJuVo& jiaJuVo,
                const JiaYuanModel* jiaYuanModel, bool small);
    void ShowView(const EventParam& = {});
    void ChangeSelect(bool bl);
    void ResetPos();
    void ApplyPos(plat::Vec3 pos);
    void HideBtn(const EventParam& obj);
    void BtnClick(plat::GameObject* btn);
    void DestroyItem(const EventParam& = {});
    // The visitor item's clear button has finished its fill.
    void OnCleared();

    // Only x is tested, so a record without a tile must carry kNoTile there.
    bool HasTile() const { return jiaJuVo.pos.x != float(JiaJuVo::kNoTile); }
    // A piece without a tile can be dragged even when movable is false, or it could never be
    // placed.
    bool CanDrag() const { return movable || !HasTile(); }
    const StaticJiaYuanZhuangBanVo* Row() const { return staticZhuangBanVo; }
    void TintBlocks(const plat::Color& color);

    plat::Ref<plat::BoxCollider> box;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::GameObject> groupBtn, btnRemove, groupBlocks;
    plat::Ref<JiaYuanDepthTool> depthTool;
    plat::Ref<plat::UIDragScrollView> dragScrollView;
    bool movable = true;
    bool clickable = true;
    // blocks and blocksWidget are filled together, so equal indexes mean the same marker.
    std::vector<plat::Ref<plat::GameObject>> blocks;
    std::vector<plat::Ref<JiaYuanZhuangBanObj>> blocksWidget;
    plat::Ref<JiaYuanZhuangBanStage> stage;
    plat::Vec3 initPos{};
    JiaJuVo jiaJuVo;
    // Tiles found by the latest move; the drop fits when there are as many as blocks.
    std::vector<std::pair<float, float>> canPlaceBlocks;
    std::pair<float, float> nowPos{};
    bool small = false;
    // Set only while the clear button is open; HideBtn creates and destroys it.
    plat::Ref<JiaYuanItemClearObj> clearObj;

    void OnItemStart() override;
    void OnItemClick() override;
    void OnDragDropStart() override;
    void OnDragDropMove(plat::Vec2 delta) override;
    void OnDragDropRelease(plat::GameObject* surface) override;

protected:
    void OnDestroyed() override;

private:
    void PlaceDepth();
    void LooseDepth();
    void ScheduleExpiry();
    void Remove(int op);
    void Send(int op, float column, float row);
    // May be null, so the methods test it before reading the footprint or type.
    const StaticJiaYuanZhuangBanVo* staticZhuangBanVo = nullptr;
    CallBackFunctionWithObject hideBtn_;
    bool listening_ = false;
};
