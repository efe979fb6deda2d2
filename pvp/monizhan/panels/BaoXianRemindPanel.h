#pragma once
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class SelfCheckBox;

// Offered before a start without insurance (panel 1147): buy insurance first, or start
// uninsured; the box turns the offer off until the player data is made again. Its close
// background is the panel itself: back closes the offer and starts nothing, since both buttons
// start the match and back chose neither.
class BaoXianRemindPanel : public BasePanel {
public:
    PLAT_COMPONENT(BaoXianRemindPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // The call that starts the match.
    void Create(CallFunction start);
    void BtnClick(plat::GameObject* btn);
    void OnCheck(int value);

    plat::Ref<plat::GameObject> btnCancel, btnSure;
    plat::Ref<SelfCheckBox> selfCheckBox;
    CallFunction cb;
};
