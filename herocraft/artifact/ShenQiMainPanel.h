#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "herocraft/artifact/ShenQiScreen.h"

// The main role's three artifacts (1039), one shown at a time: three slot buttons switch it,
// the use button asks to put the shown one in use, the one-click level-up works as on 1029.
// Redrawn on every pd 1103.
class ShenQiMainPanel : public ShenQiScreen {
public:
    PLAT_COMPONENT(ShenQiMainPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int32_t id);
    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* btn);
    void OnChangeConfirm();

    plat::Ref<plat::GameObject> btnShenQi0, btnShenQi1, btnShenQi2, btnUse, btnUsing;
    int32_t templateId = 80000001;
    int32_t nowSelect = 0;
    int32_t nowChoose = 0;

protected:
    const ShenQiVo* Shown() const override;

private:
    plat::GameObject* SlotButton(int32_t id) const;
    BusListeners listeners_;
};
