#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

class GuideTipPanel;
class JianDingEquipCell;
class SelfCheckBox;

// The appraisal screen of the forge page: eight cards, one per wear position, and three
// options beside them (continuous appraisal, a hundred at once, the set lock). Its modes and
// chain belong to this screen: a second screen starts with its own.
class JianDingEquip : public plat::Component {
public:
    PLAT_COMPONENT(JianDingEquip)

    static constexpr int kNoPos = -1;
    static constexpr int kHundredGate = 1600;   // stage 8-200
    static constexpr int kSetLockGate = 3000;
    static constexpr int32_t kSetIdBound = 11700099;
    static constexpr int kGuideAppraise = 14;
    static constexpr int kGuideCollect = 69;
    // Where the collect tip stands on the first card holding a waiting piece.
    static constexpr plat::Vec3 kGuideCollectPos{9, 156, 0};

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& obj);
    void AddCheckBox();
    void Select(int id);
    void BtnClick(plat::GameObject* btn);
    void RongLianSetCallBack();
    void LianXuJianDingStart(const EventParam& obj);
    void LianXuJianDingStop(const EventParam& obj);
    void GuideClick(const EventParam& obj);
    // A screen's own option boxes and flags: each appraisal screen keeps its own.
    struct Options {
        const plat::Ref<SelfCheckBox>& checkbox;        // continuous appraisal
        const plat::Ref<SelfCheckBox>& checkbox100;     // a hundred at once
        const plat::Ref<SelfCheckBox>& checkboxSuoDing; // the bag's set lock
        const plat::Ref<plat::GameObject>& jianDing100Mask;
        bool& LianXuJianDing;
        bool& JianDing100;
    };
    // The options' rules for a tick of option `id` (0, 1, 2 as above): continuous appraisal
    // turns the hundred off; the set lock locks or unlocks the bag's set pieces.
    static void SelectOption(int id, const Options& o);
    // Locking takes the bag's unlocked set pieces, unlocking the locked ones, in requests of 100.
    static void TaozhuangRongLianSuo(bool ifSuo);
    JianDingEquipCell* Cell(int pos) const;

    plat::Ref<JianDingEquipCell> cell1, cell2, cell3, cell4, cell5, cell6, cell7, cell8;
    plat::Ref<SelfCheckBox> checkbox;
    plat::Ref<SelfCheckBox> checkbox100;
    plat::Ref<SelfCheckBox> checkboxSuoDing;
    plat::Ref<plat::GameObject> jianDing100Mask;
    plat::Ref<plat::GameObject> btnStop;
    plat::Ref<plat::UILabel> txtPrice;
    plat::Ref<GuideTipPanel> guideTip14, guideTip69;
    bool anim = false;

    int nowLianXu = kNoPos;
    int lastEftPos = kNoPos;
    bool LianXuJianDing = false;
    bool JianDing100 = false;

protected:
    void OnDestroyed() override;

private:
    bool listening_ = false;
};
