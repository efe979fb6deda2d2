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

    // One worn set: its id, the first of its pieces and the slot kinds of all of them.
    struct Group {
        int32_t id = 0;
        std::shared_ptr<EquipVo> first;
        std::vector<int32_t> types;
    };
    // The sets among the pieces, in order of first appearance; empty slots, pieces without a
    // table row and pieces of no set are skipped.
    static std::vector<Group> Groups(const std::vector<std::shared_ptr<EquipVo>>& pieces);
    // One bar of `tmpl` per group under `parent`, the first with its top at (-125, top), each
    // next one 22 below the one before; the bars made, in order.
    static std::vector<plat::GameObject*> Stack(plat::GameObject* parent, const char* tmpl,
                                                const std::vector<Group>& groups, float top);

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
