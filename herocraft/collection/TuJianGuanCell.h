#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/AttributeVo.h"

class HeroTuJianVo;
class HeroVo;
class SpineHeroView;
struct StaticHeroTuJianVo;

// One slot of a collection hall: the template it wants, the hero placed in it, its bonus and a
// hint when an idle hero could fill it. A tap places a hero through the picker or offers to take
// the placed one out.
class TuJianGuanCell : public plat::Component {
public:
    PLAT_COMPONENT(TuJianGuanCell)

    static constexpr const char* kXiaZhenEft = "Effects/tujianguan/Xiao_Shi";
    static constexpr const char* kShangZhenEft = "Effects/tujianguan/Tu_Jian_Ro_Jie";
    static constexpr const char* kGaoJiShangZhenEft = "Effects/BuZhenPanel/Shang_Zhen";

    void Fields(plat::FieldVisitor& v) override;

    void Create(const StaticHeroTuJianVo* vo, int ps, std::shared_ptr<HeroTuJianVo> heroTuJianVo);
    void Show();
    void ChangeDepth(int depth);
    void BtnClick(plat::GameObject* goObj);
    void OnSelectHero(const EventParam& obj);

    // The attribute's entry of the kind table after `strFront`; the prefix alone for a code
    // outside 1 to 38.
    static std::string GetAttribute(const AttributeVo& atts, const std::string& strFront);
    // "+" and the value of each attribute with a code 1 to 38, in list order; some codes are
    // always percentages, the others when `ifBaifenbi`.
    static std::string GetAttString(const std::vector<AttributeVo>& atts, bool ifBaifenbi);
    // The templates of idle heroes (unlocked, outside the main line-ups, the halls and the
    // exploration squads) that could fill an empty slot.
    static std::unordered_set<int32_t> IdleTemplates();

    const StaticHeroTuJianVo* staticVo = nullptr;
    int guanPos = 0;
    int32_t heroId = 0;
    std::shared_ptr<HeroTuJianVo> nowTuJianVo;
    std::shared_ptr<HeroVo> heroVo;
    bool ifUp = false;
    bool showXiaZhenEft = false;
    plat::Ref<SpineHeroView> heroView;

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> colorImage, colorBg, imgAtt;
    plat::Ref<plat::UILabel> txtAdd;
    plat::Ref<plat::GameObject> hint, heroViewTrans;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool GaoJi() const;
    void PlayEft(const std::string& path, plat::GameObject* under, plat::Vec3 at);
    bool started_ = false;
};
