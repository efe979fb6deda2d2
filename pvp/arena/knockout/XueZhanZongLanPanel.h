#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class XueZhanModel;
class XueZhanYaZhuMiniCell;

// The whole knockout of one bracket at once (panel 1044): all 31 bouts as cards, the champion,
// and whether it is last week's or this week's.
class XueZhanZongLanPanel : public BasePanel {
public:
    PLAT_COMPONENT(XueZhanZongLanPanel)

    // "上赛季" before Friday 15:00 (UTC+8) of the week of `nowMs`, else "本赛季".
    static std::string SeasonTitle(int64_t nowMs);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(XueZhanModel* model);
    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* obj);

    plat::Ref<plat::GameObject> scroller, btnSmall;
    plat::Ref<plat::UILabel> imgTitle, championName;
    plat::Ref<plat::UITexture> championHead;
    std::vector<plat::Ref<XueZhanYaZhuMiniCell>> cells0, cells1, cells2, cells3;
    plat::Ref<XueZhanYaZhuMiniCell> cellsChampion;
    XueZhanModel* nowXueZhanModel = nullptr; // owned by the player data

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
