#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "pvp/lineup/PvpBuZhenPanelBase.h"

// The blood arena line-up editor (panel 1040): starters, front and back substitutes, at most
// five substitutes in all, the main hero always a starter. It saves the whole line-up on the
// save button and when it is destroyed; the server's answer reloads it.
class XueZhanBuZhenPanel : public PvpBuZhenPanelBase {
public:
    PLAT_COMPONENT(XueZhanBuZhenPanel)
    static constexpr int kRowWidth = 4;
    static constexpr int kMaxTiBu = 5;
    static constexpr const char* kRowTemplate = "UI/XueZhanPanel/XueZhanBuZhenHeroBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;
    void ClosePanel() override;

    // Reloads the three maps from the blood arena model, then redraws.
    void UpdateBuZhen();
    void BtnClick(plat::GameObject* btn);
    void Save();

    // The row's map of the current screen state (1 starters, 2 front, 3 back), or null.
    static Slots* Row(int pos);
    // The open editor, or null.
    static XueZhanBuZhenPanel* Open();

    Slots* Map(int pos) const override { return Row(pos); }

    plat::Ref<plat::GameObject> groupSelect;
    plat::Ref<plat::GameObject> topPoint, btmPoint;
    plat::Ref<plat::GameObject> btnSave;

protected:
    int RowWidth() const override { return kRowWidth; }
    const char* RowTemplate() const override { return kRowTemplate; }
    bool RefuseIcon(PvpBuZhenCellIcon& icon) override;
    bool RefuseMove(PvpBuZhenCellIcon& dragged, PvpBuZhenCellIcon& target) override;
    void ShowPowers() override;
    void ShowPicked(bool picked) override;

private:
    void Layout();
    int TiBuCount() const;
    void OnRedraw(const EventParam&);
    void OnLineUp(const EventParam&);
    BusListeners listeners_;
    // The screen-state remake the maps were loaded from (0: none yet).
    uint64_t loadedFrom_ = 0;
};
