#pragma once
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "pvp/battlefield/events/ZhanChangZhaoMuCell.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenAlpha;
class TweenPosition;
class TweenScale;
} // namespace plat

// Recruit between battles: the offered heroes as cards, one taken. The offers are read once,
// when the panel opens; the template plays the entrance, which the skip button jumps to its end.
template <class T>
class ZhanChangZhaoMuPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangZhaoMuPanelT";
    static constexpr float kJumpAfter = 0.5f;
    static constexpr plat::Vec3 kPos1End{-40, 592, 0};
    using Cell = ZhanChangZhaoMuCellT<T>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();
    void OnSelect(const StaticHeroVo& row);
    void BtnClick(plat::GameObject* btn);
    void OpenBtnJump(const EventParam& = {});
    void GetEndResult();

    std::vector<plat::Ref<Cell>> cells;
    plat::Ref<plat::GameObject> btnChoose, btnChaKan, btnJump, groupEft;
    plat::Ref<plat::TweenPosition> twPriview, tweenPos1;
    plat::Ref<plat::TweenAlpha> tweenAlpha1;
    plat::Ref<plat::TweenScale> tsbtnCloose;
    std::vector<plat::Ref<plat::TweenPosition>> tpCells;
    std::optional<StaticHeroVo> nowSelectVo;

protected:
    void OnDestroyed() override;
};


struct ZhanChangTraits;
struct KuangYeZhanChangTraits;
class ZhanChangZhaoMuPanel : public ZhanChangZhaoMuPanelT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangZhaoMuPanel)
};
class KuangYeZhanChangZhaoMuPanel : public ZhanChangZhaoMuPanelT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangZhaoMuPanel)
};
