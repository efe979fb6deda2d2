/*
 * Fills one icon and one bonus label per slot from a single assist row; Create may run again with
 * another row, as it switches each icon on or off anew.
 */
#include "squad/assist/ZhuZhanZhuanShuInfoPanel.h"

#include <memory>

#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "squad/assist/ZhuZhanUi.h"
#include "startup/config/StaticZhuZhanPool.h"

void ZhuZhanZhuanShuInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heroicon", heroicon);
    v.Field("txtAdds", txtAdds);
}

void ZhuZhanZhuanShuInfoPanel::Create(const StaticZhuZhanVo* row) {
    staticVo = row;
    // A null row is remembered in staticVo, but the widgets are left untouched.
    if (!row) return;
    for (int32_t pos = 1; pos <= 4; ++pos) {
        const size_t i = size_t(pos - 1);
        // The widget lists are bound through Fields and may be shorter than four, hence the check
        // before each access.
        if (HeroIcon* icon = i < heroicon.size() ? heroicon[i].Get() : nullptr) {
            const int32_t own = row->GetZhuanShu(pos);
            icon->gameObject()->SetActive(own != 0);
            if (own != 0) {
                auto vo = std::make_shared<SimpleHeroVo>();
                // The icon is driven by a fresh record that carries just the template id, because
                // the table names a hero kind and not an owned hero.
                vo->templateId = own;
                icon->CreateRankIcon(vo);
                icon->HideInfo();
            }
        }
        plat::UILabel* label = i < txtAdds.size() ? txtAdds[i].Get() : nullptr;
        const AttributeVo* att = ZhuZhanUi::SlotAtt(row, pos);
        if (label && att)
            label->SetText(ZhuZhanUi::AttName(att->attLogic) + "+" + std::to_string(ZhuZhanUi::Value(row->zhuanshuPercent, att->attValue)) + "%");
    }
}
