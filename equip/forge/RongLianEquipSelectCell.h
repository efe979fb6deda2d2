#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class EndlessScrollView;
class EquipVo;
struct StaticEquipVo;

// One place of the smelting grid. A short press toggles the piece in the smelting selection
// (a locked piece opens its detail instead); a press held 0.2 s opens the detail; a press that
// scrolled the grid does neither.
class RongLianEquipSelectCell : public plat::Component {
public:
    PLAT_COMPONENT(RongLianEquipSelectCell)

    static constexpr float kPressDelay = 0.2f;
    static constexpr int kScrollSlop = 5;

    void Fields(plat::FieldVisitor& v) override;

    void Create(const std::shared_ptr<EquipVo>& vo, EndlessScrollView* scroller);
    void Show(const EventParam& obj = {});
    void ShowEft(const EventParam& obj);
    void Press(plat::GameObject* btn, bool selected);
    void Pressed(const EventParam& obj);
    void ClickBtn();

    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UILabel> txtQiangHua;
    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<plat::UISprite> bg;
    plat::Ref<plat::UITexture> imgZhuanSheng;
    plat::Ref<plat::UISprite> suo;
    plat::Ref<plat::GameObject> selectImg;

    std::shared_ptr<EquipVo> equipVo;
    const StaticEquipVo* staticEquipVo = nullptr;
    bool selectbool = false;
    bool pressing = false;
    plat::Ref<EndlessScrollView> scroller;
    int lastY = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    int ScrollY() const;
    void SetMark(bool on);
    bool listening_ = false;
};
