#pragma once
#include <memory>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

class HeroVo;
class SpineHeroView;
struct StaticHeroVo;

// One figure on the campaign map: a line-up hero (camp 1) or an enemy (camp 2), with its
// ground shadow. The view is rebuilt only when the template or the skin changes.
class MapHeroCell {
public:
    static constexpr const char* kViewTemplate = "UI/BattlePanel/SpineActiveView";
    static constexpr const char* kShadowTemplate = "UI/BattlePanel/HeiDi";

    void Create(std::shared_ptr<HeroVo> hero, int camp, plat::GameObject* parent, int renderQ);
    void CreateEnemy(int templateId, int camp, plat::GameObject* parent, int renderQ);
    void Show();
    void ChangePos(plat::Vec3 p);
    void Run();
    void Attack();
    void Idle();
    void Dead();
    void Hide();
    void Destroy();

    plat::Ref<SpineHeroView> heroView;
    std::shared_ptr<HeroVo> hero;
    const StaticHeroVo* staticHero = nullptr;
    int camp = 0;
    plat::Ref<plat::GameObject> parent;
    int renderQ = 0;
    plat::Ref<plat::GameObject> heidi;
    int pos = 0;
    plat::Vec3 startPoint{};
    int lastHeroId = -1;
    int lastPiFuId = -1;

private:
    void Play(const char* anim);
};
