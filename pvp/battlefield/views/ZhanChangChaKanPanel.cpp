/*
 * Shows one hero in a view panel, and its role and race in a small bubble opened from that panel's
 * role icon. Both follow the same path: the static Open brings up the mode's screen, finds the
 * panel on it and calls Create, which stores a copy of the hero row before ShowView draws from it.
 * The traits type T picks the screens and the model, so the two modes share the drawing.
 */
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"

#include "hero/info/HeroZhongZu.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangJueXingPanel.h"
#include "pvp/battlefield/events/ZhanChangRace.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

template <class T>
void ZhanChangChaKanPanelT<T>::Open(const StaticHeroVo& hero) {
    plat::GameObject* go = ScreenKit::Open(T::kChaKan);
    // A screen that did not open, or one without this component, is passed over silently.
    if (auto* p = go ? go->GetComponent<ZhanChangChaKanPanelT>() : nullptr) p->Create(hero);
}

template <class T>
void ZhanChangChaKanPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtName", txtName);
    v.Field("tsHero", tsHero);
    v.Field("fourSelect", fourSelect);
    v.Field("IconZhongZu", IconZhongZu);
    v.Field("imgDingWei", imgDingWei);
}

template <class T>
void ZhanChangChaKanPanelT<T>::Start() {
    BasePanel::Start();
    if (plat::UISprite* s = imgDingWei.Get()) BindClick(s->gameObject(), "BtnClick", &ZhanChangChaKanPanelT::BtnClick);
}

template <class T>
void ZhanChangChaKanPanelT<T>::Create(const StaticHeroVo& hero) {
    // The row is copied, so the panel and a later tap on the role icon do not depend on the
    // caller's object.
    staticHeroVo = hero;
    ShowView();
}

template <class T>
void ZhanChangChaKanPanelT<T>::ShowView() {
    ScreenKit::Text(txtName, staticHeroVo.heroName);
    // The look follows the player's own run, whoever opened the view.
    const typename T::Model* m = T::GetModel();
    // Without a model the hero counts as not awakened.
    const bool awakened = m && m->GetIFHadJueXing(staticHeroVo.templeteId);
    ZhanChangHeroView(tsHero.Get(), staticHeroVo, awakened, kRenderOrder);
    if (auto* four = fourSelect.Get()) four->Create(staticHeroVo);
    // Indexed directly by type, which starts at 1, hence the null at index 0. Type 2 gives
    // "fuzhu"; a type outside 1 to 3 leaves the sprite as it was.
    static constexpr const char* kRoles[] = {nullptr, "gongji", "fuzhu", "fangyu"};
    if (plat::UISprite* s = imgDingWei.Get(); s && staticHeroVo.type >= 1 && staticHeroVo.type <= 3)
        s->SetSpriteName(kRoles[staticHeroVo.type]);
    if (plat::UITexture* race = IconZhongZu.Get()) race->SetTexture(ZhanChangRace::Icon(staticHeroVo.zhongzu));
}

template <class T>
void ZhanChangChaKanPanelT<T>::BtnClick(plat::GameObject* obj) {
    if (obj) ZhanChangDingWeiDescPanelT<T>::Open(staticHeroVo, obj->WorldPosition());
}

template <class T>
void ZhanChangDingWeiDescPanelT<T>::Open(const StaticHeroVo& hero, plat::Vec3 at) {
    plat::GameObject* go = ScreenKit::Open(T::kDingWei);
    if (auto* p = go ? go->GetComponent<ZhanChangDingWeiDescPanelT>() : nullptr) p->Create(hero, at);
}

template <class T>
void ZhanChangDingWeiDescPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtType", txtType);
    v.Field("txtZhongZu", txtZhongZu);
    v.Field("container", container);
    v.Field("bg", bg);
}

template <class T>
void ZhanChangDingWeiDescPanelT<T>::Create(const StaticHeroVo& hero, plat::Vec3 at) {
    staticHeroVo = hero;
    // ShowView places the bubble from this member, so it must be set before the call.
    position = at;
    ShowView();
}

template <class T>
void ZhanChangDingWeiDescPanelT<T>::ShowView() {
    if (plat::GameObject* c = container.Get()) {
        // The world position goes in first, so that the local position read back below is the
        // icon's place in the parent's coordinates, where x = 0 counts as the centre.
        c->SetWorldPosition(position);
        plat::Widget* back = bg.Get();
        const float half = back ? float(back->width()) / 2 : 0;
        plat::Vec3 p = c->localPosition();
        const bool rightOfCentre = p.x > 0;
        // A scale of -1 in x mirrors the background for the left side.
        if (back) back->gameObject()->SetLocalScale({rightOfCentre ? 1.f : -1.f, 1, 1});
        // Moves the bubble half its width towards the centre. With a width of 200, x = 300 becomes
        // 200 and x = -300 becomes -200; x = 0 counts as left and becomes 100. Without a
        // background the shift is 0.
        p.x += rightOfCentre ? -half : half;
        c->SetLocalPosition(p);
    }
    static constexpr const char* kTypes[] = {nullptr, "定位:攻击", "定位:辅助", "定位:防御"};
    if (staticHeroVo.type >= 1 && staticHeroVo.type <= 3) ScreenKit::Text(txtType, kTypes[staticHeroVo.type]);
    ScreenKit::Text(txtZhongZu, "种族:" + HeroZhongZu::GetZhongZuName(staticHeroVo.zhongzu));
}

template class ZhanChangChaKanPanelT<ZhanChangTraits>;
template class ZhanChangChaKanPanelT<KuangYeZhanChangTraits>;
template class ZhanChangDingWeiDescPanelT<ZhanChangTraits>;
template class ZhanChangDingWeiDescPanelT<KuangYeZhanChangTraits>;
