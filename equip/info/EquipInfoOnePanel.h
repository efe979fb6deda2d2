#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "equip/info/EquipInfoSide.h"
#include "equip/model/EquipHeroSource.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/EquipInfoOneArgs.h"

class EquipVo;
class EquipInfoOneCell;

// The working detail of one piece, for a hero or for the bag: strengthening by one level or up
// to the role level, the lock, the strengthen lock, sharing, refining, and wearing or taking off
// for the hero. Every action is a request; the panel redraws from the server's state messages.
class EquipInfoOnePanel : public BasePanel {
public:
    PLAT_COMPONENT(EquipInfoOnePanel)

    void Fields(plat::FieldVisitor& v) override;

    // itemShow: the piece waits on the appraisal screen (only that screen passes true).
    void Create(std::optional<EquipHeroSource::Hero> hero, std::shared_ptr<EquipVo> vo, bool itemShow);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const EquipInfoOneArgs& record);
    // Opens the panel on a bag piece by its index (drive files); false when none or no panel.
    static bool OpenForBagPiece(int32_t equipIndex);
    void ShowView();
    void UpdateEquip(const EventParam& msg);
    void ClickBtn(plat::GameObject* btn);
    // Confirm callback: HeroEquipPacket operate 3 for the piece, then close.
    void OK(const EventParam& obj);

    std::shared_ptr<EquipVo> equipVo;
    std::optional<EquipHeroSource::Hero> nowHero;
    bool itemShow = false;
    // The piece left the hero and the bag: the drawing stays, the buttons do nothing.
    bool pieceGone = false;

    EquipInfoSide side;
    plat::Ref<EquipInfoOneCell> cell;
    plat::Ref<plat::GameObject> btnZb, btnXieXia;
    plat::Ref<plat::Widget> container;

protected:
    void Start() override;
    void Update() override;
    void Remove() override;

    virtual std::vector<int> ListenIds() const { return {1007, 1025, 1097}; }
    virtual bool BindsXiLian() const { return true; }
    // The current record of the shown piece; none when it is gone.
    virtual std::shared_ptr<EquipVo> Refetch() const;
    virtual void DrawCell();
    virtual void DrawWear();
    virtual void SetRequestHeroes();
    virtual void Wear();
    virtual void TakeOff();

    int WearerIndex() const;
    void Listen(bool on);
    bool listening = false;
};
