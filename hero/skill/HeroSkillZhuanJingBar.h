#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "core/CallBack.h"
#include "ui/lists/SelfScrollBar.h"

namespace plat {
class UILabel;
} // namespace plat
class HeroVo;
struct SkillVo;
struct StaticHeroVo;
struct StaticZhuanSheng6Vo;

// The specialisation row of the skill screen: a made-up skill (id -1) whose level is the hero's
// specialisation level, levelled with gold like a skill once the specialisation is active.
class HeroSkillZhuanJingBar : public SelfScrollBar {
public:
    PLAT_COMPONENT(HeroSkillZhuanJingBar)

    void Fields(plat::FieldVisitor& v) override;
    // A std::shared_ptr<SkillVo> (skillId -1, level -1 while not active).
    void Create(const EventParam& data) override;
    void Show();
    void ClickUp();
    void ClickYiJian();
    void ClickReset();
    void OnSkillYiJian(const EventParam& p);

    std::shared_ptr<SkillVo> skillVo;
    std::shared_ptr<HeroVo> nowHeroVo;
    const StaticHeroVo* staticHeroVo = nullptr;
    const StaticZhuanSheng6Vo* staticZhuanSheng6Vo = nullptr;
    int64_t maxPrice = 0;

    plat::Ref<plat::UILabel> txtName, txtLevel, txtDesc, txtYingBi, txtYiJian;
    plat::Ref<plat::GameObject> btnUp, btnYiJian, btnReset, redpoint;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool Active() const;
    int32_t Level() const;
    bool listening_ = false;
};
