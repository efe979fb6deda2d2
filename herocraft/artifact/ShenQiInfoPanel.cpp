#include "herocraft/artifact/ShenQiInfoPanel.h"

#include "herocraft/growth/GrowthUi.h"
#include "startup/config/StaticShenQiPool.h"

void ShenQiInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc1", txtDesc1);
    v.Field("txtDesc2", txtDesc2);
    v.Field("txtTitle", txtTitle);
}

void ShenQiInfoPanel::Create(const StaticShenQiVo& row) {
    staticShenQiVo = &row;
    heroTemplateId = row.templateId;
    GrowthUi::Text(txtTitle, row.name);
    GrowthUi::Text(txtDesc1, row.desc);
    GrowthUi::Text(txtDesc2, "(" + row.desc2 + ")");
}
