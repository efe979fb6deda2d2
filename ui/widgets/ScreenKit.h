#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelArgs.h"

namespace plat {
struct Asset;
} // namespace plat
class BasePacket;

// The small steps every screen, card and row repeats: opening and closing screens, showing and
// filling widgets, tips, questions, requests, sounds and delayed calls. Each does nothing while
// its widget or its service is missing (a destroyed row, a test without a session).
class ScreenKit {
public:
    // The layer the panel id's band gives (UIManager::kDefaultLayer).
    static constexpr int kOwnLayer = -99999;

    // Opens the screen that `record` names, which reads the record in its opening step; an open
    // screen of that id is handed back and reads it anew. None without a manager, while the
    // manager goes with its scene (a logout), or when the id does not open (locked, no
    // template): the manager has said why.
    template <PanelRecord R>
    static plat::GameObject* Open(R record, int layer = kOwnLayer) {
        return OpenWith(R::panel, PanelArgs(std::move(record)), layer);
    }
    // The same for one of the copies the record lists: Open<PANEL_ID::BuZhenPanel>(BuZhenArgs{0}).
    template <PANEL_ID id, PanelRecord R>
        requires(RecordOpens<R>(id))
    static plat::GameObject* Open(R record, int layer = kOwnLayer) {
        return OpenWith(id, PanelArgs(std::move(record)), layer);
    }
    // A screen that is opened with nothing.
    static plat::GameObject* Open(PANEL_ID id, int layer = kOwnLayer);
    // Closes the open screen of that id with its closing animation (UIManager::Destroy).
    static void Close(PANEL_ID id);

    template <typename W>
    static void Show(const plat::Ref<W>& ref, bool on) {
        if (W* w = ref.Get()) w->gameObject()->SetActive(on);
    }
    static void Show(const plat::Ref<plat::GameObject>& ref, bool on) { Show(ref.Get(), on); }
    static void Show(plat::GameObject* go, bool on) {
        if (go) go->SetActive(on);
    }
    static void Text(const plat::Ref<plat::UILabel>& ref, const std::string& t) {
        if (plat::UILabel* l = ref.Get()) l->SetText(t);
    }
    static void Text(const plat::Ref<plat::UILabel>& ref, int64_t n) { Text(ref, std::to_string(n)); }
    // A button's collider on or off: a button that takes no tap while its request is under way.
    static void Clickable(const plat::Ref<plat::GameObject>& btn, bool on) { Clickable(btn.Get(), on); }
    static void Clickable(plat::GameObject* btn, bool on);
    // Pictures under obj white (usable) or black (waiting, offline, locked).
    static void Tint(plat::GameObject* obj, bool white);
    // Text that players typed (names, notices, mail titles): printed as it stands, markup shown,
    // not read.
    static void Literal(const plat::Ref<plat::UILabel>& label, const std::string& text);
    // The texture a loaded picture names: empty for none and for an asset of another kind (a
    // template or a text that a table cell names by mistake), which no widget can draw.
    static std::string TextureName(const std::shared_ptr<const plat::Asset>& asset);
    static void HeroIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name);
    static void PublicIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name);
    static void Kong(const plat::Ref<plat::UITexture>& icon);
    // "c" to "sss" for colours 1 to 6; other colours leave the sprite as it was.
    static void ColorLetter(const plat::Ref<plat::UISprite>& sprite, int color);
    static void ColorFrame(const plat::Ref<plat::UISprite>& sprite, int color);
    static void Stars(const std::vector<plat::Ref<plat::GameObject>>& xxs, int count);

    // The player's own role id and name; empty without the player data (a test without a pool).
    static const std::string& RoleId();
    static const std::string& RoleName();

    static void Tip(const std::string& text);
    // A question with "提示", "确认" and "取消"; `ok` (and `cancel`) run only while `owner` still
    // exists.
    static void Confirm(const std::string& text, plat::ObjRef owner, std::function<void()> ok,
                        std::function<void()> cancel = {});
    static void Send(BasePacket& pkt);
    static void Sound(const std::string& name);
    // The generic result just received (pd 1004) turns request `pktId` down: it answers that
    // request with anything but a reward. Its tip is the panel manager's.
    static bool Refused(int pktId);
    // An effect template under `holder` (zero position, unit scale), gone after `seconds`.
    static void PlayEffect(plat::GameObject* holder, const std::string& path, float seconds);
    // A one-shot call after `seconds` of game time, dropped with `owner`.
    static void After(float seconds, plat::ObjRef owner, std::function<void()> fn);

private:
    static plat::GameObject* OpenWith(PANEL_ID id, const PanelArgs& args, int layer);
};
