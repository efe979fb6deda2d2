#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;
class BasePacket;

// Small steps every growth card and page repeats.
class GrowthUi {
public:

    template <typename W>
    static void Show(const plat::Ref<W>& ref, bool on) {
        if (W* w = ref.Get()) w->gameObject()->SetActive(on);
    }
    static void Show(const plat::Ref<plat::GameObject>& ref, bool on) {
        if (plat::GameObject* g = ref.Get()) g->SetActive(on);
    }
    static void Text(const plat::Ref<plat::UILabel>& ref, const std::string& t) {
        if (plat::UILabel* l = ref.Get()) l->SetText(t);
    }
    static void HeroIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name);
    static void PublicIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name);
    static void Kong(const plat::Ref<plat::UITexture>& icon);
    // "c" to "sss" for colours 1 to 6; other colours leave the sprite as it was.
    static void ColorLetter(const plat::Ref<plat::UISprite>& sprite, int color);
    static void ColorFrame(const plat::Ref<plat::UISprite>& sprite, int color);
    static void Stars(const std::vector<plat::Ref<plat::GameObject>>& xxs, int count);

    static void Tip(const std::string& text);
    // A question with "提示", "确认" and "取消"; `ok` runs only while `owner` still exists.
    static void Confirm(const std::string& text, plat::ObjRef owner, std::function<void()> ok);
    static void Send(BasePacket& pkt);
    static void Sound(const std::string& name);
    // One take-off request per piece the hero wears, in its order.
    static void DropAllEquip(const HeroVo& hero);
    // The first hero of the list that wears something, else nullptr.
    static const HeroVo* FirstWithEquip(const std::vector<HeroVo*>& heros);
    static std::string EquipQuestion(const HeroVo& hero);
    // An effect template under `holder` (zero position, unit scale), gone after `seconds`.
    static void PlayEffect(plat::GameObject* holder, const std::string& path, float seconds);
    // A one-shot call after `seconds` of game time, dropped with `owner`.
    static void After(float seconds, plat::ObjRef owner, std::function<void()> fn);

};
