#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "equip/info/EquipInfoSide.h"
#include "equip/model/EquipHeroSource.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/EquipInfoTwoArgs.h"

class EquipVo;
class EquipInfoOneCell;
class EquipCompareFit;

// The piece a hero wears (side 1) beside a bag piece of the same slot (side 2): replace, take
// off, and for each side the detail panel's strengthening, locks, share and refining.
class EquipInfoTwoPanel : public BasePanel {
public:
    PLAT_COMPONENT(EquipInfoTwoPanel)

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::optional<EquipHeroSource::Hero> hero, std::shared_ptr<EquipVo> ware,
                std::shared_ptr<EquipVo> package);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const EquipInfoTwoArgs& record);
    void ShowView();
    void UpdateEquip(const EventParam& msg);
    void ClickBtn(plat::GameObject* btn);
    // Confirm callback: HeroEquipPacket operate 3 for the bag piece, then close.
    void OK(const EventParam& obj);

    std::optional<EquipHeroSource::Hero> nowHero;
    std::shared_ptr<EquipVo> wareEquip, packageEquip;
    // A side whose piece can no longer be found keeps its drawing and its buttons do nothing.
    bool wareGone = false, packageGone = false;

    EquipInfoSide side1, side2;
    plat::Ref<EquipInfoOneCell> wareCell, packageCell;
    plat::Ref<plat::GameObject> btnZb, btnXieXia;
    plat::Ref<EquipCompareFit> compareFit;

protected:
    void Start() override;
    void Update() override;
    void Remove() override;

    virtual std::vector<int> ListenIds() const { return {1007, 1097, 1025}; }
    virtual bool BindsXiLian() const { return true; }
    virtual bool HasOwner() const { return nowHero.has_value(); }
    virtual std::shared_ptr<EquipVo> RefetchWare();
    virtual void DrawCells();
    virtual void SetRequestHeroes();
    virtual void Replace();
    virtual void TakeOff();
    virtual void OpenXiLian(int side);

    void Listen(bool on);
    bool listening = false;
};
