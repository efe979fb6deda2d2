#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "minigame/audio/FeiJiAudioManager.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

// The few steps every aeroplane side panel repeats beyond the screen kit: the button sound, the
// number and line texts, the lists and the head pictures.
namespace FeiJiUi {
inline void Anniu() {
    if (FeiJiAudioManager* audio = FeiJiAudioManager::instance) audio->PlayYinXiao("", "anniu", true);
}
// A single-precision number as the game prints it: whole values without decimals.
inline std::string FloatText(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}
// "\n" written as two characters in a table is a line break on the screen.
inline std::string LineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}
// Rebuilds a list with one row of `path` per item, keeping the scroll offset unless `ifScroll`
// asks for the list from its start.
template <class Items>
void RebuildList(EndlessScrollView* list, const char* path, const Items& items, bool ifScroll) {
    if (!list) return;
    const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    list->Remove();
    for (const auto& item : items)
        if (item) list->AddChild(path, item);
    if (ifScroll) list->Init();
    else list->MoveToOffset(offset);
}
// The head picture of a hero template; empty when the hero table has no such row.
std::string HeroIconTexture(int32_t templateId);
} // namespace FeiJiUi
