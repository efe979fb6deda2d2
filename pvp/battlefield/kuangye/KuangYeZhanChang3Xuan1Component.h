#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticHeroPool.h"

class KuangYeZhanChangSkillComponent;
class SelectGroup;
class SpineHeroView;
namespace plat {
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UISpriteAnimation;
class UITexture;
} // namespace plat

// The event copy's draft picks: three offered heroes, one to take. Lives inside the pick panel,
// which owns the choose button, the run's row and the request.
class KuangYeZhanChang3Xuan1Component : public plat::Component {
public:
    PLAT_COMPONENT(KuangYeZhanChang3Xuan1Component)
    static constexpr float kChooseAnim2 = 0.55f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();
    void OnSelectHero(int index);
    void Choose();
    void BtnClick(plat::GameObject* btn);
    void TheShowTweenPlay(const EventParam& = {});
    void PlayChooseAnim2(const EventParam& = {});

    std::function<void(int)> callback; // told the template id of the offer shown, -1 for none
    plat::Ref<plat::GameObject> bottomPoint;
    plat::Ref<SelectGroup> selectHero;
    std::vector<plat::Ref<plat::TweenScale>> tsHero, tsHeroParent;
    plat::Ref<KuangYeZhanChangSkillComponent> skill;
    plat::Ref<plat::UISprite> imgType;
    plat::Ref<plat::UITexture> imgZhongZu;
    plat::Ref<plat::UILabel> txtDuty, txtName;
    std::vector<plat::Ref<plat::GameObject>> tsEftTarget;
    std::optional<StaticHeroVo> nowHero;
    std::vector<std::optional<StaticHeroVo>> staticHeroVos;
    std::vector<plat::Ref<SpineHeroView>> spineHeroViews;
    plat::Ref<plat::TweenAlpha> tsShowAlpha;
    plat::Ref<plat::TweenPosition> tsShowPos;
    std::vector<plat::Ref<plat::UISpriteAnimation>> aniSprits;
    float waitTime = 0.4f;
    float waitFlyEftTime = 1;
    int tempSelect = -1;

private:
    void Hook();
    void WhenChangeSelect(int pos);
    void ChangeSelect();
    plat::GameObject* SlotFrame() const;
    bool hooked_ = false;
};
