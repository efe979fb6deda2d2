#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class HeroVo;
struct StaticHeroVo;

// One of a hero's four bonds on the bond panel: its skill, its attribute bonus, bright once
// open; a click plays the bond's story (a replay when open, the opening of the next bond else).
class JiBanCell : public plat::Component {
public:
    PLAT_COMPONENT(JiBanCell)

    static constexpr int kBonds = 4;

    // Bond value the next bond costs at that bond level; 0 with every bond open.
    static int32_t NextCost(const StaticHeroVo& row, int32_t jibanLevel);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int p, int32_t heroIndex, std::function<void(int)> callBack);
    void Show(const EventParam& = {});
    void Click(plat::GameObject* btn);
    // The story panel is gone: `showEft` after a story that opened a bond.
    void ShowGroup(bool showEft);

    std::vector<plat::Ref<plat::GameObject>> btns;
    plat::Ref<plat::UISprite> bg;
    plat::Ref<plat::GameObject> kejihuo, groupCell;
    plat::Ref<plat::UILabel> txtAttribute, skill;

    int pos = 0;
    int32_t nowHeroIndex = 0;
    std::function<void(int)> cb;

protected:
    void OnDestroyed() override;

private:
    HeroVo* Hero() const;
    void OpenStory(int bond, bool replay);
    bool started_ = false;
};
