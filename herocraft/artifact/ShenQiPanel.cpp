/*
 * Draws one hero's artifact and handles the buttons around it. Create stores the template id and
 * draws; each artifact message then runs Show again, which fetches both the artifact and its table
 * row anew. Clicks open the information or role-type popup, or start the one-click level-up
 * inherited from ShenQiScreen.
 */
#include "herocraft/artifact/ShenQiPanel.h"

#include <string>

#include "platform/text/Utf.h"
#include "herocraft/artifact/ShenQiInfoPanel.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/panels/args/HeroTypeInfoArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/panels/UIManager.h"

void ShenQiPanel::Fields(plat::FieldVisitor& v) {
    ShenQiScreen::Fields(v);
    v.Field("btnInfo", btnInfo);
    v.Field("btnType", btnType);
    v.Field("txtShenQiName", txtShenQiName);
}

void ShenQiPanel::Start() {
    BasePanel::Start();
    BindIcons();
    for (auto* b : {&btnInfo, &btnType, &btnYiJianUp})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &ShenQiPanel::BtnClick);
    listeners_.Add(ShenQiModel::kPd, RefCallback(this, &ShenQiPanel::Show));
    ScreenKit::Show(btnYiJianUp, ZhuanShenModel::Count() > 0);
}

void ShenQiPanel::ClosePanel() {
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::HeroTypeInfoPanel);
}

void ShenQiPanel::Create(int32_t id) {
    templateId = id;
    // Show takes an event because it is also the message listener; its content is not read, so an
    // empty one will do.
    Show(EventParam());
}

const ShenQiVo* ShenQiPanel::Shown() const {
    const ShenQiModel* m = ShenQiTables::Model();
    return m ? m->GetShenQi(templateId) : nullptr;
}

void ShenQiPanel::Show(const EventParam&) {
    const ShenQiVo* vo = Shown();
    // Kept in the member because BtnClick uses the row later; it is null when the table has no
    // such template.
    staticShenQiVo = ShenQiTables::Row(templateId);
    ShowCurrencies();
    // The currencies are refreshed even when there is no artifact or row to draw; the other
    // widgets then keep what they had.
    if (!vo || !staticShenQiVo) return;
    ScreenKit::Text(txtTitle, staticShenQiVo->name);
    ScreenKit::Text(txtShenQiName, staticShenQiVo->name);
    ShowBody(*vo, *staticShenQiVo);
    // The level follows the title: 20 units a character to its right.
    plat::UILabel* title = txtTitle.Get();
    plat::UILabel* level = txtLevel.Get();
    if (title && level) {
        // A title of 4 characters at x 100 puts the level at 4 * 20 + 100 + 10 = 190. The length
        // is in UTF-16 units because a UTF-8 byte count would give three for a common Chinese
        // character.
        const float x = float(plat::Utf::Utf16Length(title->text())) * 20 + title->gameObject()->localPosition().x + 10;
        level->gameObject()->SetLocalPosition({x, 55.8f, 0});
    }
}

void ShenQiPanel::BtnClick(plat::GameObject* btn) {
    UIManager* ui = UIManager::instance;
    if (!btn || !ui) return;
    if (btn == btnInfo.Get()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShenQiInfoPanel);
        if (auto* p = go ? go->GetComponent<ShenQiInfoPanel>() : nullptr; p && staticShenQiVo) p->Create(*staticShenQiVo);
    } else if (btn == btnType.Get()) {
        const StaticHeroVo* hero = staticShenQiVo ? ShenQiTables::Hero(staticShenQiVo->templateId) : nullptr;
        ScreenKit::Open(HeroTypeInfoArgs{hero});
    } else if (btn == btnYiJianUp.Get()) {
        YiJian(templateId);
    }
}
