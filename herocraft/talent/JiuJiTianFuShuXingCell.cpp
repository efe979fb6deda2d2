/*
 * Fills one bonus row from a table entry such as "101|5%": the number before the bar picks the
 * name and icon, and the text behind it is shown as "+5%".
 */
#include "herocraft/talent/JiuJiTianFuShuXingCell.h"

#include "herocraft/collection/TuJianGuanCell.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "platform/text/ParseWhole.h"
#include "startup/config/AttributeVo.h"
#include "ui/text/AITool.h"

void JiuJiTianFuShuXingCell::Fields(plat::FieldVisitor& v) {
    v.Field("widget", widget);
    v.Field("txtDesc", txtDesc);
    v.Field("txtAdd", txtAdd);
    v.Field("imgIcon", imgIcon);
}

void JiuJiTianFuShuXingCell::Create(const std::string& item) {
    const size_t bar = item.find('|');
    int32_t id = 0;
    // An entry without a bar or with an unreadable id is logged and leaves the labels and icon
    // untouched.
    if (bar == std::string::npos || !plat::ParseWhole(item.substr(0, bar), id)) {
        plat::Log::Error("JiuJiTianFuShuXingCell: a bonus that does not read: " + item);
        return;
    }
    ScreenKit::Text(txtDesc, AITool::GetAttributeDesc(id));
    AttributeVo att;
    // Parsed with value 0 because the attribute serves only to find the icon; the shown value
    // comes from the text.
    att.ParseValue(id, 0);
    if (plat::UISprite* s = imgIcon.Get()) s->SetSpriteName(TuJianGuanCell::GetAttribute(att, "shuxing_lv_"));
    ScreenKit::Text(txtAdd, "+" + item.substr(bar + 1));
}
