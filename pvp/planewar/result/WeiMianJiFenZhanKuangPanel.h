/*
 * Declares a report panel that keeps its current selection in three integers and lays its data out
 * as a left and a right side. Each side has three hero icon rows with a label per row, a name
 * label and a picture. A replay chain and a listener group are held by value, so they live exactly
 * as long as the panel.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "pvp/planewar/result/ReplayChain.h"
#include "ui/panels/BasePanel.h"

// Forward declarations are enough while this header only holds references and a shared pointer to
// these types; code that reads their members needs the full definitions.
class HeroIcon;
class SelectGroup;
class WeiMianZhanRoleVo;

// The score-battle report of one selection day, plane and difficulty: the opponent and the
// challenger who scored most against him, with the replay of that challenge.
class WeiMianJiFenZhanKuangPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianJiFenZhanKuangPanel)
    using Icons = std::vector<plat::Ref<HeroIcon>>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    // The defaulted parameter lets one method serve both as an event callback and as a plain call.
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void ChangeDay(int day);
    void ChangeZhenYing(int zhenYing);
    void ClickHeroIcon(plat::GameObject* obj);
    void AddBattlePlayIndex(const EventParam& closed);

    std::shared_ptr<WeiMianZhanRoleVo> roleVo;
    int nowNanDu = 1;
    int nowDay = 15;
    int nowZhenYing = 1;
    Icons dw1L, dw2L, dw3L, dw1R, dw2R, dw3R;
    plat::Ref<plat::UILabel> txtZhanLi1L, txtZhanLi2L, txtZhanLi3L, txtZhanLi1R, txtZhanLi2R, txtZhanLi3R;
    plat::Ref<plat::UILabel> txtNameL, txtNameR, txtZuiGaoJiFen, txtNanDu;
    plat::Ref<plat::UITexture> imgIconL, imgIconR;
    plat::Ref<plat::GameObject> btnLeft, btnRight, btnVideo;
    plat::Ref<SelectGroup> selectDay, selectZhenYing;
    plat::Ref<plat::GameObject> objLoading, objData, objNoData, objNoData2;
    std::vector<plat::Ref<plat::Widget>> bars;
    plat::Ref<plat::Widget> container;
    plat::Ref<plat::GameObject> topPoint, bottomPoint;
    ReplayChain chain;

private:
    void Layout();
    void ShowRows(bool on);
    BusListeners listeners_;
};
