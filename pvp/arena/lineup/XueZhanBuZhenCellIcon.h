#pragma once
#include "pvp/lineup/PvpBuZhenCellIcon.h"

// A blood arena slot. Its take-out and train buttons stay hidden unless a later step shows
// them; every pick reset and every drop hides them again.
class XueZhanBuZhenCellIcon : public PvpBuZhenCellIcon {
public:
    PLAT_COMPONENT(XueZhanBuZhenCellIcon)

    void Fields(plat::FieldVisitor& v) override;
    void BtnClick(plat::GameObject* btn);
    void HideBtns();
    void OnDragDropRelease(plat::GameObject* surface) override;

    plat::Ref<plat::GameObject> btnXiaZhen, btnPeiYang;

protected:
    void OnIconStarted() override;
    void OnDestroyed() override;

private:
    void OnClickStage(const EventParam&) { HideBtns(); }
};
