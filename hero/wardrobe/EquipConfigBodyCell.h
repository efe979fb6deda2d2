#pragma once
#include <memory>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class EquipVo;
class EquipSaveVo;
struct StaticEquipVo;

// One body slot of a wardrobe configuration, in the list's rows and in the editor. A tap on a
// filled slot opens the wardrobe detail of its piece.
class EquipConfigBodyCell : public plat::Component {
public:
    PLAT_COMPONENT(EquipConfigBodyCell)

    void Fields(plat::FieldVisitor& v) override;

    // `vo` null empties the slot; `showQiangHua` false hides the take-off in the detail it opens.
    void Create(std::shared_ptr<EquipVo> vo, std::shared_ptr<EquipSaveVo> saveVo, bool showQiangHua);
    void Lock(bool iflock);
    void SetPos(int p) { pos = p; }
    void Show();
    void ClickBtn(plat::GameObject* go);

    int pos = 0;
    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::UISprite> txtWare;
    plat::Ref<plat::UILabel> txtName, txtZhuangDeng;
    plat::Ref<plat::UISprite> bg;
    plat::Ref<plat::GameObject> di, suo;
    plat::Ref<plat::UITexture> imgZhuanSheng;
    bool IfXie = false;
    bool showQiangHua = false;
    std::string colorStr;
    std::shared_ptr<EquipSaveVo> saveVo;
    std::shared_ptr<EquipVo> equipVo;
    const StaticEquipVo* staticEquipVo = nullptr;
    bool locked = false;

protected:
    void Start() override;
};
