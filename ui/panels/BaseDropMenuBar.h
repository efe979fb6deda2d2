#pragma once
#include <any>

#include "ui/lists/EndlessScrollerBar.h"

// A row of a drop-down menu: holds its entry and, when pressed, announces it after the usual
// row click.
class BaseDropMenuBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(BaseDropMenuBar)

    void Create(const std::any& obj) override;
    // The row click (SCROLL_BAR_CLICK), then DropMenuEvent with the entry.
    void BtnClick(plat::GameObject* obj) override;

    // The entry the row shows (a DropMenuVo in the city menus).
    std::any data;

protected:
    void Start() override;
};
