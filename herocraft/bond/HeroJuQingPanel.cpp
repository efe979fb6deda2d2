/*
 * Pages through a hero's biography by sliding one tall label upwards in fixed steps, without
 * splitting the text. Create sets and measures the text and remembers where the label started;
 * PageUp and PageDown then move nowPage, which ShowPage turns into a label offset. The hero row
 * comes from OnRecord or, if no Create ran before Start, from the hero the hero screen shows.
 */
#include "herocraft/bond/HeroJuQingPanel.h"

#include <cmath>

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/bond/PageCurl.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/BoxCollider.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/text/AITool.h"

void HeroJuQingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtJuQing", txtJuQing);
    v.Field("txtPage", txtPage);
    v.Field("btnUp", btnUp);
    v.Field("btnDown", btnDown);
    v.Field("rect", rect);
    v.Field("pageCurl", pageCurl);
}

void HeroJuQingPanel::Start() {
    BindClick(btnUp.Get(), "PageUp", &HeroJuQingPanel::PageUp);
    BindClick(btnDown.Get(), "PageDown", &HeroJuQingPanel::PageDown);
    // Opened by id from the hero screen: the book of the hero that screen shows.
    if (!created_ && DataPool::instance && DataPool::instance->uiData)
        if (const HeroVo* shown = DataPool::instance->uiData->nowHeroPanelHero)
            if (const StaticHeroVo* row = GrowthHeroes::Row(shown->templateId)) Create(row);
}

// The collider goes off together with the grey look, so a greyed button takes no taps.
void HeroJuQingPanel::Button(const plat::Ref<plat::GameObject>& btn, bool on) {
    plat::GameObject* go = btn.Get();
    if (!go) return;
    AITool::SetImgGrey(go, !on);
    if (auto* c = go->GetComponent<plat::BoxCollider>()) c->SetEnabled(on);
}

void HeroJuQingPanel::OnRecord(const HeroJuQingArgs& record) {
    if (record.hero) Create(record.hero);
}

void HeroJuQingPanel::Create(const StaticHeroVo* hero) {
    created_ = true;
    staticHero = hero;
    nowPage = 0;
    plat::UILabel* label = txtJuQing.Get();
    if (!label) return;
    label->SetText(hero ? hero->juqing : std::string());
    label->printedSize(); // lays the label out so its height is the text's
    textY_ = label->gameObject()->localPosition().y;
    // Rounded up so a partly filled last page still counts: a text 1600 units high gives 1600 /
    // 756 = 2.1, so 3 pages.
    allPage = int(std::ceil(float(label->height()) / float(kPageHeight)));
    Button(btnDown, false);
    Button(btnUp, true);
    ShowPage();
}

void HeroJuQingPanel::ShowPage() {
    ScreenKit::Text(txtPage, std::to_string(nowPage + 1));
    if (plat::UILabel* label = txtJuQing.Get()) {
        plat::Vec3 p = label->gameObject()->localPosition();
        // Measured from the remembered start, not from the current position, so offsets never add
        // up: page index 2 sits 1512 units above textY_.
        p.y = textY_ + float(nowPage * kPageHeight);
        label->gameObject()->SetLocalPosition(p);
    }
}

void HeroJuQingPanel::PageUp(plat::GameObject*) {
    // nowPage counts from 0, so the last page is allPage - 1; with allPage still 0 this returns at
    // once.
    if (nowPage >= allPage - 1) return;
    Button(btnUp, true);
    Button(btnDown, true);
    ++nowPage;
    if (nowPage >= allPage - 1) Button(btnUp, false);
    ShowPage();
}

void HeroJuQingPanel::PageDown(plat::GameObject*) {
    if (nowPage < 1) return;
    Button(btnUp, true);
    Button(btnDown, true);
    --nowPage;
    if (nowPage < 1) Button(btnDown, false);
    ShowPage();
}

void HeroJuQingPanel::ScreenShoot() {
    if (PageCurl* curl = pageCurl.Get()) curl->Create("");
}
