#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/text/EquipVo.h"

// One worn set in a hero's equipment summary: the set's name and level, its pieces by slot
// (worn ones green) and its bonus steps (grey beyond the worn count). Drawn once when created.
class SuitAttributeBar : public plat::Component {
public:
    PLAT_COMPONENT(SuitAttributeBar)

    static constexpr const char* kTemplate = "UI/HeroPanel/New/Equip/SuitAttributeBar";
    static constexpr const char* kTemplate2 = "UI/HeroPanel/New/Equip/SuitAttributeBar2";
    static constexpr int kLine = 25;

    void Fields(plat::FieldVisitor& v) override;
    // lis: [a worn piece of the set (shared_ptr<EquipVo>), the worn slot kinds (vector<int32_t>)];
    // an entry of another type counts as absent.
    void Create(const std::vector<std::any>& lis);
    void Create(std::shared_ptr<EquipVo> piece, std::vector<int32_t> wornTypes);
    void ShowView();

    plat::Ref<plat::Widget> widget;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UILabel> txtLevel;
    std::vector<plat::Ref<plat::UILabel>> txtLineType;
    plat::Ref<plat::GameObject> txtLineTypeStay;
    plat::Ref<plat::GameObject> AttributeStay;
    std::vector<plat::Ref<plat::UILabel>> txtSetAddType;
    std::vector<plat::Ref<plat::UILabel>> txtSetAddValue;
    std::shared_ptr<EquipVo> equipVo;
    std::vector<int32_t> hadtypes;
    int ceng = 1;
};
