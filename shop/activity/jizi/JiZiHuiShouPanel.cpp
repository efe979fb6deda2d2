/*
 * Builds the recycle notice in two halves, the items handed in and then the rewards returned.
 * Create takes the first from the model's huishouItemStr, which SendJiZiGuiQiPacket stored when it
 * sent the hand-in, and the second from its caller. Without a model the first half lists nothing.
 */
#include "shop/activity/jizi/JiZiHuiShouPanel.h"

#include "platform/widgets/UILabel.h"
#include "shop/activity/jizi/JiZiItems.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "ui/rewards/GetRewardTips.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// Empty pieces are kept so that field positions hold: "5||3" gives three pieces.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    if (s.empty()) return out;
    size_t from = 0;
    for (;;) {
        const size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}
} // namespace

void JiZiHuiShouPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
}

std::string JiZiHuiShouPanel::Text(const std::string& handedIn, const std::string& drops) {
    std::string text = "集字活动已结束，现已回收";
    std::vector<std::string> items;
    for (const std::string& entry : Split(handedIn, '#')) {
        const std::vector<std::string> f = Split(entry, '|');
        // In "5|4500001|3" the id is f[1] and the count f[2]; a count of "0" stays out of the
        // notice.
        if (f.size() < 3 || f[2] == "0") continue;
        int32_t id = 0;
        try {
            id = std::stoi(f[1]);
        } catch (const std::exception&) {
            // An id that is no number or overflows drops this entry alone.
            continue;
        }
        items.push_back("“" + JiZiItems::Name(id) + "”" + f[2] + "个");
    }
    for (size_t i = 0; i < items.size(); ++i) text += items[i] + (i + 1 < items.size() ? "，" : "。");
    text += "共返还";
    const std::vector<std::string> lines = GetRewardTips::GetItemDesc(drops);
    for (size_t i = 0; i < lines.size(); ++i) text += lines[i] + (i + 1 < lines.size() ? "，" : "。");
    return text;
}

void JiZiHuiShouPanel::Create(const std::string& drops) {
    const JiZiModel* m = JiZiModel::Current();
    ScreenKit::Text(txtDesc, Text(m ? m->huishouItemStr : std::string(), drops));
}
