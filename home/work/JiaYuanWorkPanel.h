#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class JiaYuanWorkBar;

// The partners at work (1104): one bar per building, redrawn on every home message; a hero
// picked in the picker is put to work in the slot chosen last.
class JiaYuanWorkPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanWorkPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});
    void SelectHero(const EventParam& picked);

    plat::Ref<JiaYuanWorkBar> bar0, bar1, bar2, bar3;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
