#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class HeroVo;

// The paradise (416): the main role, the partners inside in rows of three with free places up
// to the number of possible partners, and the bonus they add.
class LeYuanPanel : public BasePanel {
public:
    PLAT_COMPONENT(LeYuanPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowStatic();
    void ShowView(const EventParam& = {});
    void SelectHero(const EventParam& hero);
    void BtnClick(plat::GameObject* btn);
    // The hero picker in the paradise's context.
    static void OpenPicker();
    // Hero rows of colour 6 and above, female, that can be collected.
    static int32_t FemaleCount();

    plat::Ref<plat::UILabel> txtName, txtAdd;
    plat::Ref<plat::GameObject> tsHero, tsEffect, btnShuXing, btnAdd, btnRule;
    plat::Ref<EndlessScrollView> scroller;

    float add = 0;
    int32_t femaleCount = 0;
    int32_t rows = 0;
    // The partner just sent in, whose row the list shows and whose entry plays the effects.
    static int32_t nowUpIndex;
    // The partner just sent out; her leaving is confirmed by the list without her.
    static int32_t pendingOut;

protected:
    void OnDestroyed() override;

private:
    void PlayEffects();
    int32_t pendingIn_ = 0;
    BusListeners listeners_;
};
