#pragma once
#include <string>

#include "core/BusListeners.h"
#include "pvp/lineup/PvpBuZhenPanelBase.h"

namespace plat {
class TweenPosition;
}

// The camp-war squad editor (panel 1127): three squads of six. On war day 1 the squads are
// composed and saving them is the sign-up; on later days only the order of the squads changes,
// each swap sent at once as its order code.
class ZhenYingZhanBuZhenPanel : public PvpBuZhenPanelBase {
public:
    PLAT_COMPONENT(ZhenYingZhanBuZhenPanel)
    static constexpr int kSlots = 6;
    static constexpr const char* kRowTemplate = "UI/ZhenYingZhanPanel/ZhenYingZhanBuZhenPanel/ZhenYingZhanBuZhenHeroBar";
    static constexpr const char* kSaveQuestion =
        "保存阵容并报名后将无法更换参战伙伴及站位，只能调换三小队顺序，是否确认保存阵容并报名参战？";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    // Slides the panel in to (0, y, 0).
    void PlayTween(int y);
    // Reloads the three squads from the model, then redraws.
    void UpdateBuZhen(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void BtnSaveClick(plat::GameObject* = nullptr);
    void Save();

    // Squad 1..3's scratch map, or null without player data.
    static Slots* Squad(int pos);
    // Heroes and places change only on the sign-up day.
    static bool Editable();
    static ZhenYingZhanBuZhenPanel* Open();

    Slots* Map(int pos) const override { return Squad(pos); }

    plat::Ref<plat::GameObject> groupScroller;
    plat::Ref<plat::GameObject> btnDown1, btnUp2, btnDown2, btnUp3, btnBottom, btnTop, btnSave;
    plat::Ref<plat::UILabel> txtTitle;
    plat::Ref<plat::TweenPosition> tp;
    std::string teamStr = "1#2#3";

protected:
    int RowWidth() const override { return kSlots; }
    const char* RowTemplate() const override { return kRowTemplate; }
    bool RefuseIcon(PvpBuZhenCellIcon& icon) override;
    void ShowPowers() override;
    void ShowPicked(bool picked) override;

private:
    void OnRedraw(const EventParam&) { ShowView(); }
    BusListeners listeners_;
};
