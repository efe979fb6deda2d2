#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class UIPanel;
class UILabel;
} // namespace plat
class EndlessScrollView;
class EquipVo;
class GuideTipPanel;
class HeroEquipCell;
class HeroVo;

// The hero screen's equipment tab (template "UI/HeroPanel/New/HeroPanelEquipComponent"): the
// eight body slots, the bag filtered by slot in rows of five, and one-click equip, take-off and
// strengthen, the overview and the wardrobe.
class HeroPanelEquipComponent : public plat::Component {
public:
    PLAT_COMPONENT(HeroPanelEquipComponent)

    void Fields(plat::FieldVisitor& v) override;

    // On every selection of the tab and every other hero shown while it is selected.
    void Create(std::shared_ptr<HeroVo> nowHero, int depth);
    void UpdateZhuangBeiPt(bool blZhuangBei);

    void ShowView(const EventParam& evt);
    void UpdateEquip(const EventParam& obj = {});
    // The wardrobe gate alone (campaign progress, pd 1008).
    void UpdateFuBen(const EventParam& obj = {});
    // The bag list; a payload other than the bag change [added, removed, updated] is not ours.
    void UpdatePackage(const EventParam& evt = {});
    void OnHeroEquipInfoPanelOpen(const EventParam& = {});
    void OnHeroEquipInfoPanelClose(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void OnEditCall(const std::string& name);
    void ShowPosBar();
    void SpringOnFinished(int pos);
    void OnClicpMove(plat::UIPanel& panel);
    void ChangeSelect(const EventParam& obj);
    // The one-click buttons' tutorial tips for the shown hero: the main role's and another
    // hero's, each next one once the one before it was pressed.
    void ShowGuideTip();
    // The set pop-up and the set marks on the body cells after pieces were put on (event
    // 10000106 with the rows of the pieces, raised before the server's answer).
    void ShowTaoZhuangTip(const EventParam& obj);
    static constexpr const char* kTaoZhuangEffect = "Effects/TaoZhuanJiHuo/taozhuangIcon";
    // Saving the hero's pieces into its configuration: the stored pieces the hero does not wear
    // fly from the save button to the bag list (the configuration as it was before the save).
    void FlySavedPieces(const std::vector<std::shared_ptr<EquipVo>>& stored);
    static constexpr const char* kFlyTemplate = "UI/FlyEffect";
    static constexpr float kFlySeconds = 0.5f;
    // The wardrobe buttons' move when the overview opens.
    static constexpr float kButtonMoveSeconds = 0.2f;
    static std::vector<std::shared_ptr<EquipVo>> GetEquipByPos(const std::vector<std::shared_ptr<EquipVo>>& all, int warePos);
    // The wardrobe is closed: nothing saved yet and the campaign at 3-100 or before.
    static bool WardrobeLocked();

    std::shared_ptr<HeroVo> nowHero;
    std::vector<plat::Ref<HeroEquipCell>> equips;
    plat::Ref<EndlessScrollView> equipScrollView, tabScrollView;
    plat::Ref<plat::GameObject> tsSelect, scrollerPosTs, editPanel;
    plat::Ref<plat::UIPanel> topPanel;
    // The wardrobe pair's own layer, just above the body slots, raised above the overview while
    // the pair sits in its title row.
    plat::Ref<plat::UIPanel> wardrobePanel;
    plat::Ref<plat::GameObject> btnEquipInfo, btnEquipSave, btnEquipSaveNew, btnEquipConfig, btnYiJianShengJi,
        btnYiJianEquip, btnYiJianXieXia, zhuangbeiPt;
    plat::Ref<plat::UILabel> equipConfigTip;
    plat::Ref<GuideTipPanel> guideTip90, guideTip91, guideTip110, guideTip111, guideTip125, guideTip126;

    std::vector<std::shared_ptr<EquipVo>> allEquips;
    int nowSortPos = -1;
    float nowPos_y = 0;
    bool moveToTop = true;
    bool ifShowFly = true;
    int newConfigIndex = 0; // the free configuration the name box was opened for

protected:
    void OnDestroyed() override;

private:
    void Begin();
    bool started_ = false;
};
