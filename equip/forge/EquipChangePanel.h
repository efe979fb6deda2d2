#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class DropItem;
class EquipVo;
class SelfCheckBox;

// Set exchange: two unlocked set pieces of the bag given up for one set piece of the chosen
// template. A lock box keeps the target across exchanges.
class EquipChangePanel : public BasePanel {
public:
    PLAT_COMPONENT(EquipChangePanel)

    static constexpr int kAnyColor = -1;
    static constexpr int kMaxLevel = 210;
    static constexpr int kMinCatalogueTop = 20;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void OnCheck(int index);
    void BtnClick(plat::GameObject* evt);
    // The unlocked set pieces of levels [min, max], of that colour (-1: any), of the player's
    // rebirth tier and not already chosen, in the shared equipment order.
    std::vector<std::shared_ptr<EquipVo>> ChoiceList(int min, int max, int color) const;
    void ChangeDataGroup(int min, int max, int color);
    void ChooseEquip(const std::shared_ptr<EquipVo>& obj1);
    void ChangeResult(int32_t templateId);
    // The bag change after an exchange: the reward is the piece of the target template it added.
    void ShowView(const EventParam& obj1);
    // The equipment-level range the catalogue opens with.
    std::pair<int, int> CatalogueRange() const;

    plat::Ref<plat::GameObject> btnResult, btnChoose1, btnChoose2, btnChange;
    plat::Ref<DropItem> itemResult, itemChoose1, itemChoose2;
    plat::Ref<SelfCheckBox> checkSuo;
    plat::Ref<plat::UISprite> imgSuo;
    int32_t equipResult = 0;
    int32_t equipChoose1 = 0;
    int32_t equipChoose2 = 0;
    int nowChoose = 0;

protected:
    void OnDestroyed() override;

private:
    void ShowItem(const plat::Ref<DropItem>& item, int32_t templateId);
    void Listen(bool on);
    int32_t ChosenTemplate(int32_t index) const;
    bool listening_ = false;
    int32_t pendingTarget_ = 0;
};
