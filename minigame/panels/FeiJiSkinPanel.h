#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class EndlessScrollView;
struct StaticFeiJiPiFuVo;

// The skins (1927): a horizontal carousel of every skin, owned ones first, and the owned count.
class FeiJiSkinPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiSkinPanel)
    static constexpr const char* kCell = "UI/FeiJi/FeiJiSkinPanel/FeiJiSkinCell";

    void Fields(plat::FieldVisitor& v) override;
    // Builds the carousel; the manager calls it when it creates the panel, the panel again on
    // its first frame (both builds give the same carousel).
    void Show() override;
    void OnBtnClick(plat::GameObject* control);
    // Owned before not owned, then ascending ids.
    static int Sort(const StaticFeiJiPiFuVo& a, const StaticFeiJiPiFuVo& b);
    // Skin 0 and the skins of the role's pifuList.
    static bool Owned(int32_t skinId);
    // The skins in carousel order; a sorted copy, so the table keeps its file order.
    static std::vector<const StaticFeiJiPiFuVo*> SortedSkins();

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> btnClose;
    plat::Ref<plat::UILabel> txtNum;
    bool ifScroll = false;

protected:
    void Start() override;
};
