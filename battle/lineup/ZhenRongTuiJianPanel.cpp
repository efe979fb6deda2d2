/*
 * Hands the panel's rows to the field visitor, after the base fields.
 */
#include "battle/lineup/ZhenRongTuiJianPanel.h"

#include "battle/lineup/ZhenRongTuiJianBar.h"

void ZhenRongTuiJianPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("bars", bars);
}
