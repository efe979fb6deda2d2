#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenHeight.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "equip/forge/RongLianEquipSelectBar.h"

class EndlessScrollView;
class EquipVo;
class SelfCheckBox;

// The smelting list of the forge page: every bag piece in a grid of five a row, eight quality
// boxes that select whole qualities, taps that add or remove single pieces, and the smelt button.
class RongLianEquip : public plat::Component {
public:
    PLAT_COMPONENT(RongLianEquip)

    static constexpr const char* kSelectedKey = "ronglianSelected1";
    static constexpr float kSendDelay = 0.75f;
    // A smelting request goes out once it holds this many indexes (one more than the other
    // batched requests carry).
    static constexpr size_t kSmeltBatch = 101;
    static constexpr int kMinRows = 5;
    static constexpr int kPerRow = 5;
    static constexpr const char* kConfirmText = "你要熔炼的装备中含有橙色以上的物品，是否熔炼？";

    // False while the appraisal result panel is open: the list then only refreshes its label.
    static bool ShowEquip;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& obj1);
    void OnSelect(int value);
    void UpdateInfo(const EventParam& obj);
    void ClickBtn(plat::GameObject* evt);
    void ConfirmOk(const EventParam& obj);
    void SendPkt(const EventParam& obj);
    // The grid order (negative: h1 first).
    static int SortEquipDesc(const EquipVo& h1, const EquipVo& h2);
    static void Sort(std::vector<std::shared_ptr<EquipVo>>& pieces);
    // A bag change on the grid's pieces: each removed index taken out once, the added pieces put
    // in front, the last added first.
    static void ApplyChange(std::vector<std::shared_ptr<EquipVo>>& pieces, const std::vector<std::vector<std::shared_ptr<EquipVo>>>& change);
    // Rows of five, at least five rows.
    static std::vector<RongLianRow> BuildRows(const std::vector<std::shared_ptr<EquipVo>>& pieces);

    // The smelting selection of the shared screen state, and the same without the pieces that
    // have left the bag since they were chosen (their records may be gone).
    static std::vector<EquipVo*>& Selection();
    static std::vector<EquipVo*> LiveSelection();

    plat::Ref<plat::TweenPosition> tp;
    plat::Ref<plat::TweenHeight> th;
    plat::Ref<plat::GameObject> btnOpen, btnClose, btnSort, btnRongLian;
    std::vector<plat::Ref<SelfCheckBox>> boxes;
    plat::Ref<plat::UILabel> txtRongLian;
    plat::Ref<EndlessScrollView> myscroller;
    std::vector<std::shared_ptr<EquipVo>> allEquips;
    bool click = false;
    bool ifUp = false;

protected:
    void OnDestroyed() override;

private:
    std::vector<bool> Ticks() const;
    void Store() const;
    bool listening_ = false;
};
