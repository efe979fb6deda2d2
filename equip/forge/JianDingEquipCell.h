#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class EquipVo;
class JianDingEquip;
struct StaticEquipVo;

// One card of the appraisal screen: the waiting piece of its position, or the card back.
class JianDingEquipCell : public plat::Component {
public:
    PLAT_COMPONENT(JianDingEquipCell)

    static constexpr float kCollectDelay = 0.2f;
    static constexpr float kAppraiseDelay = 0.05f;
    static constexpr float kInfoTime = 2.0f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int wt, bool ifAnim);
    void Show(const EventParam& obj = {});
    void ClickBtn(plat::GameObject* btn);
    void JianDing(const EventParam& obj);
    void TimeLineFunc(const EventParam& obj);
    // The result effect of a piece's quality and set for the mode; empty for none.
    static std::string EffectName(int quality, bool set, bool continuous);
    static std::string GlowSprite(int quality);

    int wareType = 0;
    bool ifAnim = false;
    std::shared_ptr<EquipVo> equipVo;
    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UISprite> colorBg;
    plat::Ref<plat::GameObject> imgTip;
    plat::Ref<plat::GameObject> kabao;
    std::vector<plat::Ref<plat::Tween>> tws;
    plat::Ref<plat::GameObject> btnInfo;
    plat::Ref<plat::GameObject> groupInfo;
    plat::Ref<plat::UILabel> txtTaoZhuangName;
    // The screen whose modes and chain this card follows.
    plat::Ref<JianDingEquip> screen;

protected:
    void OnDestroyed() override;

private:
    void Schedule(float delay);
    bool infoOpen_ = false;
};
