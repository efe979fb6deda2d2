#pragma once
#include <memory>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "pvp/battlefield/ticker/ZhangChangTipComponent.h"
#include "pvp/battlefield/views/ZhanChangPreviewPanel.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat

// A twelve-win player's winning run (391; the event copy's 415): head, name and server, the
// line-up by position, the bench and the blessings. A snapshot of the record it was given.
template <class M, class Icon>
class ZhanChangTipInfoPanelT : public BasePanel {
public:
    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<typename M::Role> roleVo);
    void ShowView();

    plat::Ref<plat::UITexture> heroIcon;
    plat::Ref<plat::UILabel> txtName;
    std::vector<plat::Ref<Icon>> buzhenList, packageList;
    plat::Ref<plat::GameObject> groupBuff, objWuZhuFu;
    std::shared_ptr<typename M::Role> enemyVo;
};
class ZhanChangTipInfoPanel : public ZhanChangTipInfoPanelT<ZhanChangTipMode, ZhanChangPreviewHeroIcon> {
public:
    PLAT_COMPONENT(ZhanChangTipInfoPanel)
};
class KuangYeZhanChangTipInfoPanel
    : public ZhanChangTipInfoPanelT<KuangYeZhanChangTipMode, KuangYeZhanChangPreviewHeroIcon> {
public:
    PLAT_COMPONENT(KuangYeZhanChangTipInfoPanel)
};
