#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class HeroVo;
class NowHeroInfo;

// The wardrobe list: every saved configuration as a row, seen from one hero, with arrows to the
// previous and next hero of the current line-up.
class EquipConfigPanel : public BasePanel {
public:
    PLAT_COMPONENT(EquipConfigPanel)
    static constexpr const char* kBarPath = "UI/HeroPanel/EquipConfig/EquipConfigBar";

    void Fields(plat::FieldVisitor& v) override;
    // Opens the list for the own character; false without one.
    static bool OpenForMainRole();
    void Create(std::shared_ptr<HeroVo> hero);
    void UpdateHero(int index);
    using BasePanel::Show;
    void Show(const EventParam& obj);
    void ClickBtn(plat::GameObject* go);
    void Remove() override;

    plat::Ref<EndlessScrollView> myscroller;
    plat::Ref<plat::UITexture> imgBgType;
    plat::Ref<plat::GameObject> btnForward, btnNext;
    plat::Ref<NowHeroInfo> nowHeroInfo;
    std::shared_ptr<HeroVo> nowHero;
    int nowIndex = 0;

protected:
    void Start() override;

private:
    bool listening_ = false;
};
