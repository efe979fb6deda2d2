#pragma once
#include <cstdint>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class HeroIcon;
class HeroVo;

// One hero of a collection: name, icon and level, and the experience bar filling up through
// every level the hero gained, then the "+N" mark.
class TanSuoResultBar : public plat::Component {
public:
    PLAT_COMPONENT(TanSuoResultBar)
    static constexpr float kAnimSeconds = 0.4f;

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

    // `hero` after the gain (null hides the bar), `gained` the experience it received.
    void Create(const HeroVo* hero, int32_t gained);
    // Ends the running fill at once and starts the next, as the frame loop does when it ends.
    void Finish();

    int32_t exp = 0;
    int32_t upLevel = 0;
    int32_t nowUp = 0;
    float finalwidth = 1;
    // The running fill: from, to, and the time it has run; none when `animating` is false.
    float animFrom = 0, animTo = 0, animTime = 0;
    bool animating = false;

    plat::Ref<HeroIcon> icon;
    plat::Ref<plat::UILabel> txtName, txtLevel, txtExp, txtUp;
    plat::Ref<plat::UISprite> imgBase, imgAnim;
    plat::Ref<plat::GameObject> objUp;

private:
    void Run(float from, float to);
    void SetFill(const plat::Ref<plat::UISprite>& s, float f);
};
