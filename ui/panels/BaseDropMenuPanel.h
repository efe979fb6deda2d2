#pragma once
#include <string>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The base of a drop-down menu: a small panel with a list of entries. It closes on any stage
// click, from whatever screen; the screen that opened it listens for the entry's event.
class BaseDropMenuPanel : public BasePanel {
public:
    PLAT_COMPONENT(BaseDropMenuPanel)

    void Fields(plat::FieldVisitor& v) override;

    // Which menu to show; set before the panel starts, which is when the list is filled.
    virtual void Create(const std::string& tp);
    // Fills myScroller (one record per entry, then its Init); empty in the base.
    virtual void ShowView() {}
    using BasePanel::ClosePanel;
    void ClosePanel(const EventParam& obj);

    plat::Ref<EndlessScrollView> myScroller;
    std::string menuType;

protected:
    void Start() override;
    void OnDestroyed() override;
};
