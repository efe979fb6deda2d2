/*
 * Shows two pieces of equipment side by side, each with its owner's name and level. Fields ties
 * the widgets to their names, and Create then fills both cells, runs the fit step and writes the
 * two names.
 */
#include "social/friend/FriendEquipComparePanel.h"

#include "equip/info/EquipCompareFit.h"
#include "equip/info/EquipInfoOneCell.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/text/EquipVo.h"

void FriendEquipComparePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("equipCell0", equipCell0);
    v.Field("equipCell1", equipCell1);
    v.Field("compareFit", compareFit);
    v.Field("txtName0", txtName0);
    v.Field("txtName1", txtName1);
}

void FriendEquipComparePanel::Create(const std::string& name0, const std::string& name1,
                                     std::shared_ptr<EquipVo> equipVo0, std::shared_ptr<EquipVo> equipVo1, int level0,
                                     int level1) {
    // Index 0 is the left side and index 1 the right, so piece, name and level must be passed in
    // the same order. Fit takes no arguments and therefore runs after both cells have their
    // pieces.
    if (EquipInfoOneCell* c = equipCell0.Get()) c->Create(std::nullopt, std::move(equipVo0), false, false, level0);
    if (EquipInfoOneCell* c = equipCell1.Get()) c->Create(std::nullopt, std::move(equipVo1), false, false, level1);
    if (EquipCompareFit* f = compareFit.Get()) f->Fit();
    ScreenKit::Literal(txtName0, name0);
    ScreenKit::Literal(txtName1, name1);
}
