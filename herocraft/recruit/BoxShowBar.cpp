/*
 * Builds one grade's bar of the chance list. Create sets the title and sprites from a fixed table,
 * instantiates a BoxShowCell for each row of that grade in the pool table, adds up the rates and
 * then sets the heights. BoxShowPanel reads the height of widThis right after Create to place the
 * next bar, so the heights must be final when Create returns.
 */
#include "herocraft/recruit/BoxShowBar.h"

#include <charconv>
#include <cmath>

#include "herocraft/recruit/BoxShowCell.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticBoxShowPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/text/AITool.h"
#include "ui/widgets/UITool.h"

void BoxShowBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("imgColor", imgColor);
    v.Field("imgBgCol", imgBgCol);
    v.Field("bg", bg);
    v.Field("txtDesc", txtDesc);
    v.Field("txtSum", txtSum);
    v.Field("txtContainer", txtContainer);
    v.Field("container", container);
    v.Field("container0", container0);
    v.Field("widThis", widThis);
}

// Trailing spaces go first, then one percent sign, and what remains must be a finite number to its
// last character. "1.5% " gives 1.5, while "1.5 %", " 1.5" and "abc" fail because from_chars skips
// no spaces and the end is checked. It reads a point as the decimal mark whatever the locale.
bool BoxShowBar::ParseRate(const std::string& rate, float& out) {
    out = 0;
    std::string_view s(rate);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.back() == '%') s.remove_suffix(1);
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string BoxShowBar::FormatSum(float sum) {
    // Working in whole tenths keeps the rounding in one place: 12.25 becomes 123 tenths and prints
    // "12.3%". The sign is written apart because -5 tenths divided by 10 is 0 and would lose it.
    const long long tenths = std::llround(double(sum) * 10.0);
    const long long a = tenths < 0 ? -tenths : tenths;
    return std::string(tenths < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10) + "%";
}

void BoxShowBar::Create(int c) {
    // Grade 0 leaves the bar as it is, with no cells and no new heights.
    if (c == 0) return;
    color = c;
    struct Grade {
        const char* desc;
        const char* bg;
        const char* letter;
    };
    static const Grade grades[] = {{"总体C抽取概率", "zhaohuangailv (3)", "c"},
                                   {"总体B抽取概率", "zhaohuangailv (4)", "b"},
                                   {"总体A抽取概率", "zhaohuangailv (2)", "a"},
                                   {"总体S抽取概率", "zhaohuangailv (5)", "s"},
                                   {"总体SS抽取概率", "zhaohuangailv (6)", "ss"}};
    if (c >= 1 && c <= 5) {
        if (plat::UILabel* l = txtDesc.Get()) l->SetText(grades[c - 1].desc);
        if (plat::UISprite* s = imgBgCol.Get()) s->SetSpriteName(grades[c - 1].bg);
        if (plat::UISprite* s = imgColor.Get()) s->SetSpriteName(grades[c - 1].letter);
    } else if (plat::UISprite* s = imgColor.Get()) {
        s->SetSpriteName("");
    }
    if (plat::UILabel* l = txtDesc.Get()) l->SetColor(AITool::GetRareColor(c));
    if (plat::UISprite* s = imgColor.Get()) s->MakePixelPerfect();

    const StaticDataPool* t = StaticDataPool::instance;
    const StaticBoxShowPool* pool = t ? t->staticBoxShowPool.get() : nullptr;
    const std::vector<const StaticBoxShowVo*> rows = pool ? pool->GetStaticDataVo(c) : std::vector<const StaticBoxShowVo*>{};
    plat::GameObject* area = container ? container->gameObject() : nullptr;
    float sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (area)
            if (plat::GameObject* go = PanelLoader::Instantiate(kCellTemplate, area)) {
                go->SetLocalPosition({float(int(i % 2) * kCellDx), -float(int(i / 2) * kCellDy), 0});
                go->SetLocalScale({1, 1, 1});
                if (auto* cell = go->GetComponent<BoxShowCell>()) cell->Create(rows[i]);
            }
        float rate = 0;
        // An unreadable rate is logged but its cell stays, and ParseRate has left 0 in rate, so
        // the sum goes on.
        if (!ParseRate(rows[i]->rate, rate)) {
            // The row's place in the table: the header is line 1.
            size_t line = 0;
            for (size_t k = 0; k < pool->datapool.size(); ++k)
                if (&pool->datapool[k] == rows[i]) line = k + 2;
            plat::Log::Error("Config/Boxshow line " + std::to_string(line) + " column 3: rate \"" + rows[i]->rate +
                             "\" is not a number; counted as 0");
        }
        sum += rate;
    }
    if (plat::UILabel* l = txtSum.Get()) l->SetText(FormatSum(sum));
    if (plat::Widget* row = txtContainer.Get())
        UITool::SetWidgetLeft(row, {static_cast<plat::Widget*>(txtDesc.Get()), static_cast<plat::Widget*>(txtSum.Get())}, 0);
    // Rounded up so that an odd last cell gets its own line: 5 rows make 3 lines, 348 high.
    const int lines = int((rows.size() + 1) / 2);
    if (plat::Widget* w = container.Get()) w->SetHeight(lines * kLineHeight);
    const int head = container0 ? container0->height() : 0;
    if (plat::Widget* w = widThis.Get()) w->SetHeight(head + lines * kLineHeight);
    // The background copies the height of the whole bar, so it comes after widThis is set.
    if (plat::UISprite* s = bg.Get())
        if (widThis) s->SetHeight(widThis->height());
}
