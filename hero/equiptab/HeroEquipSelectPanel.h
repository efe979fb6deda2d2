#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroEquipSelectArgs.h"

class EndlessScrollView;
class HeroVo;

// The bag pieces that fit one body slot (panel 303), in rows of four, with an arrow at the slot.
class HeroEquipSelectPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroEquipSelectPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int pos, std::shared_ptr<HeroVo> hero, plat::Vec3 pos3);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const HeroEquipSelectArgs& record);
    void ShowView();

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> imgArrow;
    int pos = 0;
    std::shared_ptr<HeroVo> nowHero;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void OnEquips(const EventParam&);
    bool listening_ = false;
};
