/*
 * Fills a row of icons from the run's heroes when the popup starts, then on OK swaps the draft
 * screen for the hub. The traits type supplies the model and the panel ids, so the same code
 * serves two modes.
 */
#include "pvp/battlefield/events/ZhanChangChuShiConfirmPanel.h"

#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

template <class T>
void ZhanChangChuShiConfirmPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heroIcons", heroIcons);
    v.Field("btnOK", btnOK);
}

template <class T>
void ZhanChangChuShiConfirmPanelT<T>::Start() {
    BasePanel::Start();
    const typename T::Model* m = T::GetModel();
    const StaticDataPool* t = StaticDataPool::instance;
    // The general hero table, not the mode's: the popup shows the heroes as the player owns them.
    const StaticHeroPool* heroes = t ? t->staticHeroPool.get() : nullptr;
    // With no model the body never runs. Otherwise the shorter of the two lists ends the loop, and
    // spare icons keep the texture they had.
    for (size_t i = 0; m && i < heroIcons.size() && i < m->heros.size(); ++i) {
        plat::UITexture* icon = heroIcons[i].Get();
        const std::string name = icon && m->heros[i] ? ZhanChangUi::HeroIcon(heroes, *m->heros[i]) : std::string();
        if (!name.empty()) icon->SetTexture("PicRes/heroIcon/" + name);
    }
    if (plat::GameObject* b = btnOK.Get()) BindClick(b, "BtnClick", &ZhanChangChuShiConfirmPanelT::BtnClick);
}

template <class T>
void ZhanChangChuShiConfirmPanelT<T>::ClickCloseBg(plat::GameObject*) {
    BtnClick(btnOK.Get());
}

template <class T>
void ZhanChangChuShiConfirmPanelT<T>::BtnClick(plat::GameObject* btn) {
    // ClickCloseBg passes btnOK itself, so it passes this test as a tap does; when the button
    // reference is empty, both routes do nothing.
    if (!btn || btn != btnOK.Get()) return;
    ScreenKit::Close(panelId);
    ScreenKit::Close(T::kChuShi);
    ScreenKit::Open(T::kHub);
}

// The template bodies live in this .cpp, so a further traits type needs its own line here or it
// will not link.
template class ZhanChangChuShiConfirmPanelT<ZhanChangTraits>;
template class ZhanChangChuShiConfirmPanelT<KuangYeZhanChangTraits>;
