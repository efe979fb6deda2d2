/*
 * Shows the bonus tiers of one artifact position as lines of text, coloured by whether the
 * artifact meets them. CreateDesc stores the artifact id and position and then calls Show, which
 * reads the tiers and the artifact and rewrites the lines. Show works from those stored fields, so
 * they have to be set first.
 */
#include "herocraft/artifact/ShenQiShuXingPanel.h"

#include <cstdio>

#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticShenQiShuXingPool.h"
#include "ui/text/AITool.h"

namespace {
// %.7g keeps at most seven significant digits and drops trailing zeros: 0.1f prints as 0.1 and
// 5.0f as 5.
std::string Decimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(v));
    return text;
}
} // namespace

void ShenQiShuXingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("group", group);
    v.Field("icon", icon);
    v.Field("adds", adds);
}

void ShenQiShuXingPanel::CreateDesc(int32_t sqId, int32_t position, const std::string& iconName) {
    if (plat::UISprite* s = icon.Get()) s->SetSpriteName(iconName);
    heroTemplatedId = sqId;
    id = sqId;
    pos = position;
    Show();
}

// A need of "3|40" with count 2 starts with 2个, then the name of attribute 3 and level 40. Without
// a bar the level part is empty; a type that does not parse counts as 0.
std::string ShenQiShuXingPanel::TierText(const std::string& need, int32_t count, const std::string& bonuses) {
    const size_t bar = need.find('|');
    const std::string type = need.substr(0, bar);
    const std::string level = bar == std::string::npos ? std::string() : need.substr(bar + 1);
    int32_t t = 0;
    try {
        t = std::stoi(type);
    } catch (const std::exception&) {
    }
    return std::to_string(count) + "个" + AITool::GetAttributeDesc(t) + "属性达到" + level + "级：" + bonuses;
}

void ShenQiShuXingPanel::Show() {
    BasePanel::Show();
    const ShenQiModel* m = ShenQiTables::Model();
    const ShenQiVo* vo = m ? m->GetAny(id) : nullptr;
    // Cleared first, so lines beyond the tier count or skipped below do not keep text from an
    // earlier position.
    for (auto& l : adds)
        if (plat::UILabel* label = l.Get()) label->SetText("");
    const std::vector<const StaticShenQiShuXingVo*> tiers = ShenQiTables::Tiers(id, pos);
    if (tiers.size() > adds.size())
        plat::Log::Error("ShenQiShuXingPanel: " + std::to_string(tiers.size()) + " tiers, " + std::to_string(adds.size()) + " lines");
    for (size_t j = 0; j < tiers.size() && j < adds.size(); ++j) {
        plat::UILabel* label = adds[j].Get();
        const StaticShenQiShuXingVo* tier = tiers[j];
        // Tier j belongs to line j, so a skipped tier leaves its line blank and the later ones
        // stay in place.
        if (!label || !tier || tier->needShuXing.empty()) continue;
        std::string bonuses;
        for (const SkillAttributeVo& a : tier->addShuXing)
            bonuses += AITool::GetAttributeDesc(a.type) + "+" + Decimal(a.startValue) + " ";
        const int32_t count = int32_t(tier->needShuXing.size());
        int32_t type = 0, level = 0;
        const std::string& need = tier->needShuXing.front();
        const size_t bar = need.find('|');
        try {
            type = std::stoi(need.substr(0, bar));
            level = bar == std::string::npos ? 0 : std::stoi(need.substr(bar + 1));
        } catch (const std::exception&) {
            plat::Log::Error("ShenQiShuXing: requirement \"" + need + "\" does not read");
            continue;
        }
        // Without an artifact the tiers are still listed, in the unreached colour.
        const bool reached = vo && vo->IfShuXingAdd(type, level, count);
        label->SetColor(reached ? plat::Color(88 / 255.f, 231 / 255.f, 204 / 255.f, 1) : plat::Color(176 / 255.f, 176 / 255.f, 176 / 255.f, 1));
        label->SetText(TierText(need, count, bonuses));
    }
}
