#pragma once
#include "herocraft/artifact/ShenQiFilterPanel.h"

// The awakening list (299): every awakening of the table as a strip of figures and as a
// race-filtered grid, with their state markers; a press opens the awakening panel.
class JueXingListPanel : public ShenQiFilterPanel {
public:
    PLAT_COMPONENT(JueXingListPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void Redraw(const EventParam& = {});

    plat::Ref<plat::UISprite> bgSprite;

protected:
    void FillGrid() override;
};
