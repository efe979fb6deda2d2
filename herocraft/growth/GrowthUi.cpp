#include "herocraft/growth/GrowthUi.h"

#include <atomic>

#include "core/AudioManager.h"
#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthEquipOffPacket.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {

std::string TextureName(const AssetPtr& asset) {
    return asset && asset->kind == plat::AssetKind::Texture ? asset->name : std::string();
}

std::uintptr_t NextKey() {
    static std::atomic<std::uintptr_t> key{1};
    return key++;
}

} // namespace

void GrowthUi::HeroIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name) {
    if (plat::UITexture* t = icon.Get()) t->SetTexture(TextureName(ResourceManager::GetHeroIcon(name)));
}

void GrowthUi::PublicIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name) {
    if (plat::UITexture* t = icon.Get()) t->SetTexture(TextureName(ResourceManager::GetPublicIcon(name)));
}

void GrowthUi::Kong(const plat::Ref<plat::UITexture>& icon) {
    if (plat::UITexture* t = icon.Get()) t->SetTexture(TextureName(ResourceManager::GetPicRes("kong")));
}

void GrowthUi::ColorLetter(const plat::Ref<plat::UISprite>& sprite, int color) {
    static const char* letters[] = {"c", "b", "a", "s", "ss", "sss"};
    plat::UISprite* s = sprite.Get();
    if (!s || color < 1 || color > 6) return;
    s->SetSpriteName(letters[color - 1]);
    s->MakePixelPerfect();
}

void GrowthUi::ColorFrame(const plat::Ref<plat::UISprite>& sprite, int color) {
    if (plat::UISprite* s = sprite.Get()) s->SetSpriteName(AITool::GetColorBg(color));
}

void GrowthUi::Stars(const std::vector<plat::Ref<plat::GameObject>>& xxs, int count) {
    for (size_t i = 0; i < xxs.size(); ++i)
        if (plat::GameObject* g = xxs[i].Get()) g->SetActive(int(i) < count);
}

void GrowthUi::Tip(const std::string& text) {
    if (UIManager::instance) UIManager::instance->CreateTipsPanel(text);
}

void GrowthUi::Confirm(const std::string& text, plat::ObjRef owner, std::function<void()> ok) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    auto cb = CallBackFunctionWithObject::Keyed(nullptr, NextKey(), [owner, ok = std::move(ok)](const EventParam&) {
        if (owner.Alive() && ok) ok();
    });
    ui->CreateConfirmPanel(text, cb, {}, {}, {}, "提示", "确认", "取消");
}

void GrowthUi::Send(BasePacket& pkt) {
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

void GrowthUi::Sound(const std::string& name) {
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao(name, nullptr, true);
}

void GrowthUi::DropAllEquip(const HeroVo& hero) {
    for (const auto& e : hero.equips) {
        if (!e) continue;
        GrowthEquipOffPacket pkt;
        pkt.heroIndex = hero.index;
        pkt.equipIndex = e->index;
        Send(pkt);
    }
}

const HeroVo* GrowthUi::FirstWithEquip(const std::vector<HeroVo*>& heros) {
    for (const HeroVo* h : heros)
        for (const auto& e : h->equips)
            if (e) return h;
    return nullptr;
}

std::string GrowthUi::EquipQuestion(const HeroVo& hero) {
    const StaticHeroVo* row = GrowthHeroes::Row(hero.templateId);
    return "你选择的英雄" + (row ? row->heroName : std::string()) + "有装备,是否全部卸下?";
}

void GrowthUi::After(float seconds, plat::ObjRef owner, std::function<void()> fn) {
    TimeLine* tl = TimeLine::GetInstance();
    if (!tl) return;
    tl->AddTimeEvent(TimeLineCall::Keyed(nullptr, NextKey(), [fn = std::move(fn)](const EventParam&) { fn(); }),
                     seconds, {}, owner);
}

void GrowthUi::PlayEffect(plat::GameObject* holder, const std::string& path, float seconds) {
    plat::GameObject* eft = holder ? PanelLoader::Instantiate(path, holder) : nullptr;
    if (!eft) return;
    eft->SetLocalPosition({0, 0, 0});
    eft->SetLocalScale({1, 1, 1});
    plat::ObjRef ref(eft);
    After(seconds, eft, [ref] {
        if (auto* o = dynamic_cast<plat::GameObject*>(ref.Get())) o->runtime()->Destroy(o);
    });
}
