/*
 * Turns switches and an index into the texts that the settings record stores. A switch setter
 * writes its field first and then has GameMain save that group of settings, so the new text is in
 * place when the save runs. The two sound setters tell the audio manager in between, if there is
 * one.
 */
#include "core/ConfigVo.h"

#include <charconv>

#include "core/AudioManager.h"
#include "core/GameMain.h"

namespace {
const char* Switch(bool on) { return on ? "open" : "close"; }
} // namespace

int ConfigVo::GetTuiJianIndex() const {
    int v = 0;
    // from_chars leaves v at 0 when no number starts the text or it overflows int; "12a" gives 12.
    std::from_chars(tuijianIndex.data(), tuijianIndex.data() + tuijianIndex.size(), v);
    return v;
}

void ConfigVo::SetYinYue(bool on) {
    yinyue = Switch(on);
    if (AudioManager::instance) AudioManager::instance->ChangeYinYue();
    GameMain::SaveMusicConfig();
}

void ConfigVo::SetYinXiao(bool on) {
    yinxiao = Switch(on);
    if (AudioManager::instance) AudioManager::instance->ChangeYinXiao();
    GameMain::SaveMusicConfig();
}

void ConfigVo::SetShowEffect(bool on) {
    showeffect = Switch(on);
    GameMain::SaveEftConfig();
}

void ConfigVo::SetShowHP(bool on) {
    showhp = Switch(on);
    GameMain::SaveEftConfig();
}

void ConfigVo::SetShowHPText(bool on) {
    showHpText = Switch(on);
    GameMain::SaveEftConfig();
}

void ConfigVo::SetYangShengQi(bool on) {
    yangshengqi = Switch(on);
    GameMain::SaveYuYinConfig();
}

void ConfigVo::SetMaiKeFeng(bool on) {
    maikefeng = Switch(on);
    GameMain::SaveYuYinConfig();
}

void ConfigVo::ChangeYaoGan() { useYaogan = useYaogan == "1" ? "0" : "1"; }

void ConfigVo::SetTuiJianIndex(int index) { tuijianIndex = std::to_string(index); }
