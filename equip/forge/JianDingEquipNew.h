#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

class DropItem;
class EquipVo;
class JianDingEquipCellNew;
class SelfCheckBox;
struct StaticEquipVo;

// The single-result design of the appraisal screen: eight position buttons and one waiting
// piece shown at a time. Same requests and options as JianDingEquip; its chain stops on any set
// piece, and only after a reincarnation does it show the set lock.
class JianDingEquipNew : public plat::Component {
public:
    PLAT_COMPONENT(JianDingEquipNew)

    static constexpr int kNoPos = -1;
    static constexpr float kCollectDelay = 0.2f;
    static constexpr float kAppraiseDelay = 0.05f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& obj);
    void Select(int id);
    void BtnClick(plat::GameObject* btn);
    void RongLianSetCallBack();
    void JianDing(int pos);
    void LingQu();
    void CheckLianXu();
    void LianXuJianDingStop();
    JianDingEquipCellNew* Cell(int pos) const;

    plat::Ref<DropItem> nowEquip; // E2's equipment cell takes this place
    plat::Ref<plat::GameObject> btnLingQu, btnChaKan, btnStop, jianDing100Mask;
    plat::Ref<SelfCheckBox> checkbox, checkbox100, checkboxSuoDing;
    plat::Ref<JianDingEquipCellNew> cell1, cell2, cell3, cell4, cell5, cell6, cell7, cell8;
    plat::Ref<plat::UILabel> txtPrice;

    int nowLianXu = kNoPos;
    bool LianXuJianDing = false;
    bool JianDing100 = false;
    std::shared_ptr<EquipVo> nowEquipVo;
    const StaticEquipVo* nowStaticEquipVo = nullptr;
    plat::Ref<plat::GameObject> nowLianXuEftObj;
    bool showEft = false;
    bool ifStop = false;

protected:
    void OnDestroyed() override;

private:
    void Schedule(float delay);
    bool listening_ = false;
};
