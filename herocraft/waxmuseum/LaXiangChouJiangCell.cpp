/*
 * Draws one board slot from its own copy of the model's record. Create takes the copy and redraws
 * everything; Update1 fetches the record of the same pos again and touches only the count and the
 * black tint. Changes in the model therefore stay unseen until one of the two is called.
 */
#include "herocraft/waxmuseum/LaXiangChouJiangCell.h"

#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "herocraft/waxmuseum/LaXiangUi.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "ui/rewards/DropItem.h"

void LaXiangChouJiangCell::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("dropItem", dropItem);
    v.Field("txtNum", txtNum);
    v.Field("imgColor", imgColor);
}

void LaXiangChouJiangCell::Create(const LaXiangChouJiangVo* vo) {
    hasVo = vo != nullptr;
    if (vo) choujiangVo = *vo;
    Show();
}

void LaXiangChouJiangCell::Tint(const plat::Color& c) {
    if (DropItem* d = dropItem.Get()) LaXiangUi::Tint(d->icon, c);
}

void LaXiangChouJiangCell::Show() {
    gameObject()->SetActive(hasVo);
    if (!hasVo) return;
    ScreenKit::Text(txtNum, std::to_string(choujiangVo.itemNum) + "/" + std::to_string(choujiangVo.maxNum));
    DropItem* d = dropItem.Get();
    if (d) d->Create(choujiangVo.reward);
    Tint(choujiangVo.itemNum != 0 ? LaXiangUi::kWhite : LaXiangUi::kBlack);
    // Read after d->Create, because the id is taken from the prize widget.
    const int32_t itemId = d ? d->itemId : 0;
    // The board's grade letter reaches one id further than the figure items of DropItem.
    const int64_t offset = int64_t(itemId) - kFirstFigureItem;
    // The range covers ids 4000036 to 4100000, offsets 0 to 99964. Without a prize widget the id
    // is 0, the offset is negative and no letter shows.
    const StaticLaXiangVo* row = offset >= 0 && offset < kGradedItems ? LaXiangTables::FigureByItem(itemId) : nullptr;
    const StaticHeroVo* hero = row ? LaXiangTables::Hero(row->templateId) : nullptr;
    ScreenKit::Show(imgColor, hero != nullptr);
    if (!hero) return;
    static const char* letters[] = {"s", "ss", "sss"};
    if (plat::UISprite* s = imgColor.Get(); s && hero->color >= 4 && hero->color <= 6) {
        // Colour 4 gives "s", 5 "ss" and 6 "sss"; the widget is then resized to the new sprite.
        s->SetSpriteName(letters[hero->color - 4]);
        s->MakePixelPerfect();
    }
}

// A pos the model no longer knows leaves the tile as it was.
void LaXiangChouJiangCell::Update1() {
    const LaXiangModel* m = LaXiangTables::Model();
    const LaXiangChouJiangVo* now = m ? m->GetChouJiang(choujiangVo.pos) : nullptr;
    if (!now) return;
    choujiangVo = *now;
    ScreenKit::Text(txtNum, std::to_string(choujiangVo.itemNum) + "/" + std::to_string(choujiangVo.maxNum));
    if (choujiangVo.itemNum == 0) Tint(LaXiangUi::kBlack);
}
