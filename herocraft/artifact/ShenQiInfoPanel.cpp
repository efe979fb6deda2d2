/*
 * Fills the popup's three labels from the artifact row of the template id it was opened with;
 * opening by argument goes through OnRecord, which looks the row up and passes it to Create.
 */
#include "herocraft/artifact/ShenQiInfoPanel.h"

#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/panels/PanelArgs.h"

void ShenQiInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc1", txtDesc1);
    v.Field("txtDesc2", txtDesc2);
    v.Field("txtTitle", txtTitle);
}

void ShenQiInfoPanel::OnRecord(const ShenQiInfoArgs& record) {
    // A template without an artifact row leaves the popup as its template has it.
    if (const StaticShenQiVo* row = ShenQiTables::Row(record.templateId)) Create(*row);
}

// Keeps the row's address, not a copy, so the row must outlive the popup.
void ShenQiInfoPanel::Create(const StaticShenQiVo& row) {
    staticShenQiVo = &row;
    heroTemplateId = row.templateId;
    ScreenKit::Text(txtTitle, row.name);
    ScreenKit::Text(txtDesc1, row.desc);
    ScreenKit::Text(txtDesc2, "(" + row.desc2 + ")");
}
