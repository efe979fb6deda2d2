#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

class HeroIcon;
class HeroVo;
class JiaYuanModel;

// One worker slot of a home building: closed with its opening level, open and empty with an
// add button, or the working hero with the bonus it gives (a tap on the hero takes it off).
class JiaYuanWorkCell : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanWorkCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(int32_t buildType);
    void ShowView();
    void BtnClick(plat::GameObject* btn);

    // The building's name in texts: 1 and 2 "主屋", 3 "非酋丰碑", 4 "宠物".
    static std::string GetOpenDesc(int32_t buildType);
    // The building level from which slot `index` of `buildType` opens; 50 when no row has it.
    static int32_t OpenLevel(int32_t buildType, int32_t index);
    // The bonus in whole percent of `hero` working in `buildType` of `home`.
    static int32_t Bonus(int32_t buildType, const JiaYuanModel& home, const HeroVo& hero);

    plat::Ref<plat::UILabel> txtAdds, txtKaiQi;
    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::GameObject> btnAdd;
    int32_t index = 1; // from 1 for the house, monument and pet house; the field index for fields
    int32_t openLevel = 0;
    int32_t type = 0;
    std::shared_ptr<HeroVo> nowHero;
    bool open = false;

    // The slot whose add button was tapped last, shared by every cell.
    static int32_t nowSelectType;
    static int32_t nowSelectIndex;
};
