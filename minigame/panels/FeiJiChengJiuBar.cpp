/*
 * Draws one achievement step and decides which steps count as reached. The role record's points
 * are compared with each step's threshold, and the walk over a kind's rows finds the step in
 * effect, which gets the mark. The bar does not listen for changes, so Show must be called again
 * after the points change.
 */
#include "minigame/panels/FeiJiChengJiuBar.h"

#include <string>

#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiTool.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "ui/widgets/ScreenKit.h"

void FeiJiChengJiuBar::Fields(plat::FieldVisitor& v) {
    v.Field("icon", icon);
    v.Field("txtDesc", txtDesc);
    v.Field("txtChengJiu", txtChengJiu);
    v.Field("zzsy", zzsy);
    v.Field("activeColor1", activeColor1);
    v.Field("activeColor2", activeColor2);
    v.Field("InactiveColor", InactiveColor);
}

// Without a data pool no step counts as reached.
bool FeiJiChengJiuBar::Reached(const StaticFeiJiChengJiuVo& row) {
    const FeiJiDataPool* pool = FeiJiDataPool::instance;
    return pool && pool->feiJiroleVo.chengjiu >= row.chengjiu;
}

const StaticFeiJiChengJiuVo* FeiJiChengJiuBar::InEffect(int32_t kind) {
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticFeiJiChengJiuPool) return nullptr;
    const StaticFeiJiChengJiuVo* last = nullptr;
    for (const StaticFeiJiChengJiuVo* row : t->staticFeiJiChengJiuPool->GetStaticDatas(kind)) {
        // The walk stops at the first unreached step, so table order matters: with thresholds 10,
        // 50 and 100, 60 points end at the 50 step, and nothing after the 100 step is looked at.
        if (!Reached(*row)) break;
        last = row;
    }
    return last;
}

// Keeps the pointer without owning the row, so the row must outlive the bar's use of it.
void FeiJiChengJiuBar::Create(const StaticFeiJiChengJiuVo* row) {
    cjVo = row;
    Show();
}

void FeiJiChengJiuBar::Show() {
    if (!cjVo) return;
    const StaticFeiJiChengJiuVo& row = *cjVo;
    if (plat::UISprite* s = icon.Get()) s->SetSpriteName(row.icon);
    ScreenKit::Text(txtDesc, row.desc);
    ScreenKit::Text(txtChengJiu, std::to_string(row.chengjiu));
    const bool reached = Reached(row);
    FeiJiTool::SetImgGrey(gameObject(), !reached);
    if (plat::UILabel* l = txtDesc.Get()) l->SetColor(reached ? activeColor1 : InactiveColor);
    if (plat::UILabel* l = txtChengJiu.Get()) l->SetColor(reached ? activeColor2 : InactiveColor);
    const StaticFeiJiChengJiuVo* effect = InEffect(row.att);
    // InEffect gives null while the kind's first step is unreached, and then the mark stays
    // hidden.
    ScreenKit::Show(zzsy.Get(), effect && effect->id == row.id);
}
