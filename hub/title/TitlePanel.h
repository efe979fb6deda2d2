#pragma once
#include <vector>

#include "core/CallBack.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"

struct StaticTitleVo;
class StaticTitlePool;
class ChengHaoModel;

// The title screen (51): every title the player may see, owned ones first, newest first.
class TitlePanel : public BasePanel {
public:
    PLAT_COMPONENT(TitlePanel)

    static constexpr const char* kBarPath = "UI/AchievementPanel/TitleBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowTitle(const EventParam& obj);
    // Negative when s1 comes first.
    static int SortTitle(const StaticTitleVo& s1, const StaticTitleVo& s2, const ChengHaoModel* model);
    // The listed rows in list order. Plane-war titles (groups 9 to 15) are drawn as badges
    // elsewhere and never listed; group 7 only when owned.
    static std::vector<const StaticTitleVo*> Titles(const StaticTitlePool* pool, const ChengHaoModel* model);

    plat::Ref<EndlessScrollView> scrollerTitle;

protected:
    void OnDestroyed() override;

private:
    bool listening_ = false;
};
