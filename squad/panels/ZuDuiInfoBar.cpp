/*
 * Turns a raw squad log line into a time and a sentence, and puts both into the row's labels. A
 * first field of 1 to 4 marks a membership line with the time in the second field; any other line
 * is read as damage and starts with its time.
 */
#include "squad/panels/ZuDuiInfoBar.h"

#include <vector>

#include "platform/runtime/Log.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/panels/ZuDuiBOSSInfoPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZuDuiBossPool.h"
#include "startup/config/TableCodec.h"

namespace {

// The name is empty when the map is not a number or the boss or hero row is absent; the damage
// sentence is then built without it.
std::string BossName(const std::string& mapText) {
    int64_t map = 0;
    if (!SquadUi::Number(mapText, map)) return {};
    const StaticZuDuiBossVo* row = ZuDuiBOSSInfoPanel::BossRow(int32_t(map));
    const StaticHeroVo* hero = row ? SquadUi::HeroRow(row->templateId) : nullptr;
    return hero ? hero->heroName : std::string();
}

} // namespace

std::optional<std::pair<std::string, std::string>> ZuDuiInfoBar::Format(const std::string& line) {
    std::vector<std::string> f;
    TableCodec::SplitEach(line, '#', [&](std::string_view s) { f.emplace_back(s); });
    const bool membership = !f.empty() && (f[0] == "1" || f[0] == "2" || f[0] == "3" || f[0] == "4");
    // Kind 3 names two players and needs four fields: "3#1000#A#B" says that A removed B. A damage
    // line also needs four: time, player, damage and map.
    const size_t need = !membership ? 4 : f[0] == "3" ? 4 : 3;
    int64_t ms = 0;
    // The size is tested first, so the field holding the time exists when it is read.
    if (f.size() < need || !SquadUi::Number(membership ? f[1] : f[0], ms)) {
        plat::Log::Error("ZuDuiInfoBar: a log line that does not read skipped: " + line);
        return std::nullopt;
    }
    if (!membership)
        return std::make_pair(SquadUi::Date(ms, " ", false),
                              f[1] + "对" + BossName(f[3]) + "造成" + f[2] + "伤害，并对所有队友的BOSS造成30伤害");
    std::string text;
    if (f[0] == "1") text = f[2] + "加入了小队";
    else if (f[0] == "2") text = f[2] + "离开了小队";
    else if (f[0] == "3") text = f[3] + "被" + f[2] + "踢出了小队";
    else text = f[2] + "被因为不活跃被系统踢出了小队";
    return std::make_pair(SquadUi::Date(ms, " ", true), text);
}

void ZuDuiInfoBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtTime", txtTime);
    v.Field("txtDesc", txtDesc);
}

void ZuDuiInfoBar::Create(const std::any& data) {
    const auto* line = std::any_cast<std::string>(&data);
    const auto shown = line ? Format(*line) : std::nullopt;
    ScreenKit::Text(txtTime, shown ? shown->first : std::string());
    ScreenKit::Literal(txtDesc, shown ? shown->second : std::string());
}
