#include "herocraft/artifact/ShenQiInfoPanel.h"

#include "ui/widgets/ScreenKit.h"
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
    ScreenKit::Text(txtTitle, row.name);
    ScreenKit::Text(txtDesc1, row.desc);
    ScreenKit::Text(txtDesc2, "(" + row.desc2 + ")");
}
