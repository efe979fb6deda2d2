#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class SpineHeroView;
struct StaticXinYangShenXiangVo;

// The faith statues (1193): one tier at a time with its hero, level and six attributes, and
// either the activation view or the level-up costs with the gold, diamond and herb buttons.
class XinYangShenXiangPanel : public BasePanel {
public:
    PLAT_COMPONENT(XinYangShenXiangPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& = {});
    void GetNowStaticVo();
    void ShowHeroView();
    void ShowAtts();
    void BtnClick(plat::GameObject* btn);
    // The herb panel's pick.
    void LevelUpCaoYao(int32_t itemId);
    void OnResult(const EventParam& = {});
    void OnRefusal(const EventParam& = {});

    // The cost text of gold: shortened up to 99999999, else in hundred millions with two decimals.
    static std::string JinBiText(int64_t jinbi, int64_t held);

    plat::Ref<plat::GameObject> tsHero, groupJiHuo, groupLevelUp, groupLevelUpActive, groupLevelUpInActive, objManJi,
        objLevelUp, btnLeft, btnRight, btnActive, btnLevelUpJinBi, btnLevelUpZuanShi, btnLevelUpCaoYao;
    plat::Ref<plat::UILabel> txtOpen, txtZuanShi, txtJinBi, txtLevel, txtShengMing, txtSuDu, txtWuGong, txtWuFang,
        txtFaGong, txtFaFang;

    int32_t nowZhuanSheng = 12;
    int32_t nowLevel = 0;
    const StaticXinYangShenXiangVo* nowStaticVo = nullptr;
    const StaticXinYangShenXiangVo* nextStaticVo = nullptr;
    plat::Ref<SpineHeroView> heroView;
    int32_t lastHeroId = 0;

protected:
    void OnDestroyed() override;

private:
    bool Capped() const;
    void SendLevelUp(int op, int32_t itemId);
    void ChangeTier(int32_t delta);
    // The level-up waiting for its answer: its tier and the level it started from.
    int32_t pendingTier_ = 0, pendingLevel_ = 0;
    BusListeners listeners_;
};
