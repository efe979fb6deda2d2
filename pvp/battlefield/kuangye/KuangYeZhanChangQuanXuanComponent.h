#pragma once
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticHeroPool.h"

class EndlessScrollView;
class KuangYeZhanChangSkillComponent;
class SelectGroup;
namespace plat {
class TweenScale;
class UILabel;
class UISprite;
class UITexture;
} // namespace plat

// The event copy's free picks: any hero of the event's table of a colour above 5 that the run
// does not hold, browsed by race or role, two to a row.
class KuangYeZhanChangQuanXuanComponent : public plat::Component {
public:
    PLAT_COMPONENT(KuangYeZhanChangQuanXuanComponent)
    static constexpr float kChooseAnim2 = 0.55f;
    // Shared by the component and every cell, and kept across panels; -1 = none.
    static inline int nowSelectTemplateId = -1;

    // Whether tab `tab` lists the row: 1 all, 2-5 a race, 6-8 a role.
    static bool CheckSelect(int tab, const StaticHeroVo& staticHeroVo);
    // The larger tjg first, then the larger template id.
    static bool SortHero(const StaticHeroVo* h1, const StaticHeroVo* h2);
    // The candidates of `tab` in list order; `held` are the run's template ids.
    static std::vector<const StaticHeroVo*> Candidates(const StaticHeroPool& pool, int tab,
                                                       const std::unordered_set<int32_t>& held);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();
    void OnSelect(int index);
    void OnSelectHero(const EventParam& obj);
    void ShowList();
    void Choose();
    void BtnClick(plat::GameObject* btn);
    void PlayChooseAnim2(const EventParam& = {});

    std::function<void(int)> callback;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<EndlessScrollView> scrollView;
    plat::Ref<KuangYeZhanChangSkillComponent> skill;
    std::vector<plat::Ref<plat::GameObject>> tsEftTarget;
    plat::Ref<plat::UISprite> imgType;
    plat::Ref<plat::UITexture> imgZhongZu;
    plat::Ref<plat::UILabel> txtDuty, txtName;
    plat::Ref<plat::GameObject> tsHeroView, tsEffect;
    plat::Ref<plat::TweenScale> tweenScale;
    std::optional<StaticHeroVo> nowHero;
    int nowSelectZhongZu = 1;
    bool playingAnim = false;

protected:
    void OnDestroyed() override;

private:
    void Hook();
    void SelectHero(int id);
    BusListeners listeners_;
    bool hooked_ = false;
};
