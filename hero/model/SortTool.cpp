/*
 * Orders two heroes by comparing integers with < and >, so no subtraction can overflow. Power
 * swaps its arguments: 500 sorts ahead of 300, the larger first.
 */
#include "hero/model/SortTool.h"

namespace {
int Ascending(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
} // namespace

int SortTool::SortHeroByStar(const HeroVo& h1, const HeroVo& h2) {
    if (const int c = Ascending(h1.star, h2.star)) return c;
    return Ascending(h1.templateId, h2.templateId);
}

int SortTool::SortHeroByTemplateId(const HeroVo& h1, const HeroVo& h2) { return Ascending(h1.templateId, h2.templateId); }

int SortTool::SortHeroByZhanLi(const HeroVo& h1, const HeroVo& h2) { return Ascending(h2.zhanli, h1.zhanli); }
