#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
class HeroVo;
struct StaticHeroVo;

// The split screen (331): an SSS hero gives back one rank and a fresh copy of itself. Shows the
// hero before and after with the five primaries previewed one rank lower, gates the split and
// opens the confirmation (330); the server's hero push for the split opens the result (332).
class ChaiJiePanel : public BasePanel {
public:
    PLAT_COMPONENT(ChaiJiePanel)

    // The after-split value of one primary ("liliang", "minjie", "zhili", "tizhi", "renxing") of
    // the hero whose current value is `total`, in single precision.
    static float lowLevelAttValue(const std::string& type, float total, const HeroVo& nowHero,
                                  const StaticHeroVo& staticHeroVo, int zhuanshen);
    // The hero after the split and the returned copy; both belong to the caller.
    static std::pair<std::shared_ptr<HeroVo>, std::shared_ptr<HeroVo>> MakeCopies(const HeroVo& hero,
                                                                                  const StaticHeroVo& row);
    // The tip that refuses the split, empty when it may go on.
    static std::string Refusal(const HeroVo& hero, bool awakened, int beingAwakened);
    // The template whose awakening task runs, 0 when none.
    static int BeingAwakened();

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int32_t heroIndex);
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void OpenResultPanel(const EventParam& obj);

    plat::Ref<plat::UITexture> heroFull;
    plat::Ref<plat::UILabel> txtName, txtJie, txtDown;
    plat::Ref<HeroIcon> heroInfo, heroNow, heroResult1, heroResult2;
    plat::Ref<plat::GameObject> btnInfo, btnChaiFen;
    plat::Ref<plat::UILabel> txtLiLiang, txtZhiLi, txtMinJie, txtTiZhi, txtRenXing;
    plat::Ref<plat::UILabel> txtLiLiangDown, txtZhiLiDown, txtMinJieDown, txtTiZhiDown, txtRenXingDown;

    int32_t index = 0;
    std::shared_ptr<HeroVo> nowHero;
    const StaticHeroVo* staticHeroVo = nullptr;
    std::shared_ptr<HeroVo> hero1, hero2;

protected:
    void OnDestroyed() override;

private:
    bool created_ = false;
    bool listening_ = false;
};
