/*
 * Switches scenes in two steps: both public calls store the target's name, then open a loading
 * scene, and they differ only in which one.
 */
#include "core/LoadManager.h"

#include "core/GameMain.h"
#include "core/SceneName.h"
#include "core/TimeLine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

void LoadManager::LoadSceen(const std::string& scName) { LoadThrough(scName, SceneName::PreLoadScene); }

void LoadManager::LoadBattleSceen(const std::string& scName) { LoadThrough(scName, SceneName::BattleLoadScene); }

void LoadManager::LoadThrough(const std::string& scName, const char* loadingScene) {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->Clear();
    // Set before the loading scene opens, so that the target is already known when it starts.
    GameMain::CurLoadLevelName = scName;
    plat::Runtime* rt = plat::Runtime::Current();
    if (!rt) {
        plat::Log::Error(std::string("LoadManager: no runtime to open ") + loadingScene);
        return;
    }
    rt->LoadScene(loadingScene);
}
