#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/AttributeVo.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class EquipConfigBodyCell;
class EquipNameEditPanel;
class EquipSaveVo;
class EquipVo;
class SpineHeroView;
namespace plat {
class UIInput;
class UIPanel;
} // namespace plat

// The wardrobe editor: one configuration in the eight body slots, its attribute totals with set
// bonuses, the hero wearing it, and the bag below, filtered by a slot picker. All edits go to a
// working copy; the save sends the whole piece list at once.
class EquipConfigInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(EquipConfigInfoPanel)
    static constexpr const char* kBarPath = "UI/HeroPanel/EquipConfig/EquipConfigEquipBar";
    static constexpr const char* kPosBarPath = "UI/HeroPanel/EquipConfig/EquipConfigPosBar";
    static constexpr const char* kPosBarEmptyPath = "UI/HeroPanel/EquipConfig/EquipConfigPosBarEmpty";
    static constexpr const char* kHeroViewPath = "UI/BattlePanel/SpineActiveView";
    static constexpr int kPerRow = 5;
    static constexpr int kMinRows = 4;

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<EquipSaveVo> saveVo);
    // Rebuilds the working copies from the server's configuration and the bag, then redraws.
    using BasePanel::Show;
    void Show(const EventParam& obj);
    // With a piece: toggles it first. Then redraws body, totals and bag.
    void UpdateBody(const EventParam& obj);
    void Toggle(const std::shared_ptr<EquipVo>& p);
    void ChangeAdd(const std::vector<AttributeVo>& atts, bool ifFirst, int level);
    void UpdatePackage(const EventParam& evt = {});
    static std::vector<std::shared_ptr<EquipVo>> GetEquipByPos(const std::vector<std::shared_ptr<EquipVo>>& allEquips,
                                                              int warePos);
    void ShowPosBar();
    void SpringOnFinished(int pos);
    void OnClicpMove(plat::UIPanel* panel);
    void ChangeSelect(const EventParam& obj);
    // The index of the entry nearest to `target` (the earlier one on equal distances); -1 for none.
    static int Nearest(const std::vector<plat::Vec3>& entries, plat::Vec3 target);
    void ClickBtn(plat::GameObject* go);
    void OnEditCall(const EventParam& = {});
    void ChangeName(const EventParam& = {});
    void Remove() override;
    std::string TotalText(int k) const;

    plat::Ref<plat::GameObject> topPanel;
    plat::Ref<EndlessScrollView> myscroller, tsScroller;
    plat::Ref<plat::GameObject> tsSelect;
    plat::Ref<plat::UIInput> inputName;
    plat::Ref<plat::GameObject> btnEditName, btnSave;
    plat::Ref<plat::UILabel> txtNowWare;
    plat::Ref<plat::UITexture> bg;
    plat::Ref<plat::GameObject> groupHero;
    plat::Ref<plat::UILabel> txtLiLiang, txtMinJie, txtZhiLi, txtRenXing, txtTiZhi, txtShengMing, txtWuGong, txtWuFang,
        txtSuDu, txtFaGong, txtFaFang, txtShiFaLv, txtKangBaoLv, txtBaoJiLv;
    float liliang = 0, minjie = 0, zhili = 0, tizhi = 0, shengming = 0, wugong = 0, wufang = 0, sudu = 0, fagong = 0,
          fafang = 0, renxing = 0, shifalv = 0, kangbaolv = 0, baojilv = 0;
    plat::Ref<EquipNameEditPanel> editPanel;
    std::shared_ptr<EquipSaveVo> saveVo;
    std::shared_ptr<EquipSaveVo> tempVo;
    std::vector<std::shared_ptr<EquipVo>> tempPackage;
    std::vector<plat::Ref<EquipConfigBodyCell>> equips;
    plat::Ref<SpineHeroView> heroView;
    int nowSortPos = -1;
    float nowPos_y = 0;
    // The piece indexes of the server's configuration when the working copy was last built.
    std::vector<int32_t> startIndexs;

protected:
    void Start() override;

private:
    void OnSaves(const EventParam& obj);
    void ShowHero();
    void ShowTotals();
    bool listening_ = false;
};
