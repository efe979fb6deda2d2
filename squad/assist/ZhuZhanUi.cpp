/*
 * Shared helpers for the assist screens: table lookups that tolerate missing data, attribute text
 * and percent arithmetic, and list and bubble handling. A typical path goes from Row to SlotAtt,
 * whose attribute then feeds AttName and Value. Lookups answer null or 0 when the pool or row is
 * absent, so results can be chained without a check between the steps.
 */
#include "squad/assist/ZhuZhanUi.h"

#include <set>

#include "hero/info/HeroZhongZu.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/Tween.h"
#include "squad/panels/SquadUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZhuZhanPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/text/AITool.h"

const StaticZhuZhanVo* ZhuZhanUi::Row(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticZhuZhanVo* row = t && t->staticZhuZhanPool ? t->staticZhuZhanPool->GetStaticDataVo(templateId) : nullptr;
    // Lives for the whole run; insert reports true just the first time an id is added, which keeps
    // repeated lookups from flooding the log.
    static std::set<int32_t> logged;
    if (!row && logged.insert(templateId).second) plat::Log::Error("ZhuZhan: no row for hero " + std::to_string(templateId));
    return row;
}

const AttributeVo* ZhuZhanUi::SlotAtt(const StaticZhuZhanVo* row, int32_t pos) {
    const std::vector<AttributeVo>* atts = row ? row->GetAttByPos(pos) : nullptr;
    return atts && !atts->empty() ? &atts->front() : nullptr;
}

std::string ZhuZhanUi::Strip(std::string text) {
    static const std::string word = "百分比";
    // The search resumes at the cut, where the text after the erased word now begins.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
    return text;
}

std::string ZhuZhanUi::AttName(int32_t attLogic) { return Strip(AITool::GetAttributeDesc(attLogic)); }

int64_t ZhuZhanUi::Value(int32_t percent, double attValue) {
    // Single precision decides the shown number: 70 percent of 10 becomes 0.69999999 * 10 and is
    // cut to 6, while 50 percent of 10 gives exactly 5.
    const float share = float(percent) / 100.0f;
    return int64_t(double(share) * attValue);
}

int32_t ZhuZhanUi::ZhuanShu(const StaticZhuZhanVo* row, int32_t pos) {
    return row ? row->GetZhuanShu(pos) : 0;
}

// Adding 4 before the division rounds up: 40 entries need 8 rows, 41 need 9, and 3 still get 8.
size_t ZhuZhanUi::GridRows(size_t entries) { return std::max<size_t>(8, (entries + 4) / 5); }

void ZhuZhanUi::FillGrid(EndlessScrollView* list, const char* bar, size_t entries, const std::function<std::any(size_t)>& row) {
    if (!list) return;
    list->Remove();
    const size_t rows = GridRows(entries);
    // The start index can lie past the last entry: 3 entries still ask for rows at 0, 5 and so on
    // up to 35, so the callback must cope with that.
    for (size_t r = 0; r < rows; ++r) list->AddChild(bar, row(r * 5));
    list->Init();
}

bool ZhuZhanUi::CheckSelect(int tab, const StaticHeroVo& h) { return HeroZhongZu::InTab(tab, h); }

int32_t ZhuZhanUi::Color(int32_t templateId) {
    const StaticHeroVo* row = SquadUi::HeroRow(templateId);
    return row ? row->color : 0;
}

void ZhuZhanUi::Bubble(plat::GameObject* bubble, plat::Tween* tween, bool show) {
    if (bubble) bubble->SetActive(show);
    if (!tween) return;
    // Rewinding comes first in both cases, so showing a bubble again replays it from the start.
    tween->ResetToBeginning();
    if (show) tween->PlayForward();
}
