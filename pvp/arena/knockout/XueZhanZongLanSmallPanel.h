#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class XueZhanModel;
class XueZhanYaZhuMiniCell2;

// The compact overview (panel 1046): the same bracket with head pictures and lines only.
class XueZhanZongLanSmallPanel : public BasePanel {
public:
    PLAT_COMPONENT(XueZhanZongLanSmallPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(XueZhanModel* model);
    using BasePanel::Show;
    void Show(const EventParam&);

    std::vector<plat::Ref<XueZhanYaZhuMiniCell2>> cells0, cells1, cells2, cells3;
    plat::Ref<plat::GameObject> group0, group1;
    plat::Ref<plat::UITexture> icon0, icon1, championHead;
    plat::Ref<plat::UILabel> championName;
    XueZhanModel* nowXueZhanModel = nullptr; // owned by the player data

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
