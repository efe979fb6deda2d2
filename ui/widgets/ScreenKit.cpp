/*
 * Wraps the managers and widgets that screens use in static calls that look up their service or
 * widget on each use and skip the work when it is null. Opening goes through LiveManager, which
 * also turns down a manager being destroyed, while closing and questions take any manager still
 * set. Icon calls load an asset by name and pass it through TextureName before it reaches the
 * widget. Delayed and answered calls become keyed callbacks that carry an owner, so a screen that
 * has gone is not called back.
 */
#include "ui/widgets/ScreenKit.h"

#include <atomic>

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessTypeDefine.h"
#include "core/TimeLine.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "startup/ResourceManager.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {

// Each call gives a different number, starting at 1 and also across threads, so two callbacks made
// with a null target still differ by key.
std::uintptr_t NextKey() {
    static std::atomic<std::uintptr_t> key{1};
    return key++;
}

// A dialog answer that runs only while the screen that asked is still there.
CallBackFunctionWithObject WhileAlive(plat::ObjRef owner, std::function<void()> fn) {
    // The owner is tested when the answer arrives, not when the question is asked, since the
    // screen may close in between. An empty fn is accepted and does nothing.
    return CallBackFunctionWithObject::Keyed(nullptr, NextKey(), [owner, fn = std::move(fn)](const EventParam&) {
        if (owner.Alive() && fn) fn();
    });
}

// The manager that may open a screen now: not one going with its scene, where a screen closing
// with it would open another in the dying manager.
UIManager* LiveManager() {
    UIManager* ui = UIManager::instance;
    return ui && !ui->gameObject()->IsDestroying() ? ui : nullptr;
}

} // namespace

// The header repeats the number instead of including UIManager, so changing either one alone stops
// the build here.
static_assert(ScreenKit::kOwnLayer == UIManager::kDefaultLayer);

plat::GameObject* ScreenKit::Open(PANEL_ID id, int layer) {
    UIManager* ui = LiveManager();
    return ui ? ui->Create(id, layer) : nullptr;
}

plat::GameObject* ScreenKit::OpenWith(PANEL_ID id, const PanelArgs& args, int layer) {
    UIManager* ui = LiveManager();
    return ui ? ui->Create(id, args, layer) : nullptr;
}

void ScreenKit::Close(PANEL_ID id) {
    if (UIManager::instance) UIManager::instance->Destroy(id);
}

void ScreenKit::Literal(const plat::Ref<plat::UILabel>& label, const std::string& text) {
    if (plat::UILabel* l = label.Get()) {
        // Nothing here turns this back on, so a later Text call on the same label does not restore
        // markup by itself.
        l->SetSupportEncoding(false);
        l->SetText(text);
    }
}

std::string ScreenKit::TextureName(const AssetPtr& asset) {
    return asset && asset->kind == plat::AssetKind::Texture ? asset->name : std::string();
}

void ScreenKit::HeroIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name) {
    // A name that yields no texture sets an empty texture name instead of leaving the previous
    // picture, which matters when a row is filled again with other data.
    if (plat::UITexture* t = icon.Get()) t->SetTexture(TextureName(ResourceManager::GetHeroIcon(name)));
}

void ScreenKit::Tint(plat::GameObject* obj, bool white) {
    if (obj) AITool::SetImgColor(obj, white ? plat::Color{1, 1, 1, 1} : plat::Color{0, 0, 0, 1});
}

void ScreenKit::Clickable(plat::GameObject* btn, bool on) {
    if (auto* box = btn ? btn->GetComponent<plat::BoxCollider>() : nullptr) box->SetEnabled(on);
}

void ScreenKit::PublicIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name) {
    if (plat::UITexture* t = icon.Get()) t->SetTexture(TextureName(ResourceManager::GetPublicIcon(name)));
}

void ScreenKit::Kong(const plat::Ref<plat::UITexture>& icon) {
    if (plat::UITexture* t = icon.Get()) t->SetTexture(TextureName(ResourceManager::GetPicRes("kong")));
}

void ScreenKit::ColorLetter(const plat::Ref<plat::UISprite>& sprite, int color) {
    static const char* letters[] = {"c", "b", "a", "s", "ss", "sss"};
    plat::UISprite* s = sprite.Get();
    // This range keeps the index below within the six letters: color 4 reads letters[3], "s".
    if (!s || color < 1 || color > 6) return;
    s->SetSpriteName(letters[color - 1]);
    s->MakePixelPerfect();
}

void ScreenKit::ColorFrame(const plat::Ref<plat::UISprite>& sprite, int color) {
    if (plat::UISprite* s = sprite.Get()) s->SetSpriteName(AITool::GetColorBg(color));
}

void ScreenKit::Stars(const std::vector<plat::Ref<plat::GameObject>>& xxs, int count) {
    // With five stars and a count of 3, indices 0 to 2 are shown and 3 and 4 hidden. A count of 0
    // or less hides them all, and one above the size shows them all.
    for (size_t i = 0; i < xxs.size(); ++i)
        if (plat::GameObject* g = xxs[i].Get()) g->SetActive(int(i) < count);
}

const std::string& ScreenKit::RoleId() {
    // Static, because the function returns a reference that must outlive the call. With a pool the
    // reference points into roleVo, so copy it to keep a value across a change of player data.
    static const std::string none;
    return DataPool::instance ? DataPool::instance->roleVo.roleId : none;
}

const std::string& ScreenKit::RoleName() {
    static const std::string none;
    return DataPool::instance ? DataPool::instance->roleVo.roleName : none;
}

void ScreenKit::Tip(const std::string& text) {
    if (UIManager::instance) UIManager::instance->CreateTipsPanel(text);
}

void ScreenKit::Confirm(const std::string& text, plat::ObjRef owner, std::function<void()> ok,
                        std::function<void()> cancel) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    // Without a cancel function the dialog gets an empty callback, not a wrapper around nothing.
    const CallBackFunctionWithObject no = cancel ? WhileAlive(owner, std::move(cancel)) : CallBackFunctionWithObject();
    ui->CreateConfirmPanel(text, WhileAlive(owner, std::move(ok)), {}, no, {}, "提示", "确认", "取消");
}

void ScreenKit::Send(BasePacket& pkt) {
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

void ScreenKit::Sound(const std::string& name) {
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao(name, nullptr, true);
}

bool ScreenKit::Refused(int pktId) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return false;
    const ResponseSuccessData& r = pool->tipData;
    // The test for a positive id keeps a caller with no request pending (0) from matching a result
    // whose requestId is also 0. tipData is read as it stands now, so ask while handling the
    // result in question.
    return pktId > 0 && r.requestId == pktId && r.successType != ResponseSuccessTypeDefine::GET_REWARD;
}

void ScreenKit::After(float seconds, plat::ObjRef owner, std::function<void()> fn) {
    TimeLine* tl = TimeLine::GetInstance();
    if (!tl) return;
    // The owner goes to the timeline and the closure itself checks nothing, so fn must hold a
    // callable function.
    tl->AddTimeEvent(TimeLineCall::Keyed(nullptr, NextKey(), [fn = std::move(fn)](const EventParam&) { fn(); }),
                     seconds, {}, owner);
}

void ScreenKit::PlayEffect(plat::GameObject* holder, const std::string& path, float seconds) {
    plat::GameObject* eft = holder ? PanelLoader::Instantiate(path, holder) : nullptr;
    if (!eft) return;
    eft->SetLocalPosition({0, 0, 0});
    eft->SetLocalScale({1, 1, 1});
    plat::ObjRef ref(eft);
    // The effect is its own timer's owner, so the call is dropped if the effect goes earlier with
    // its holder. The closure keeps an ObjRef instead of the raw pointer for the same reason.
    After(seconds, eft, [ref] {
        if (auto* o = dynamic_cast<plat::GameObject*>(ref.Get())) o->runtime()->Destroy(o);
    });
}
