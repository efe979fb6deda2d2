/*
 * Records the start scene as the current level to load, then loads it.
 */
#include "ui/RestartScene.h"

#include "core/GameMain.h"
#include "core/SceneName.h"
#include "platform/runtime/Runtime.h"

void RestartScene::Start() {
    GameMain::CurLoadLevelName = SceneName::StartScene;
    gameObject()->runtime()->LoadScene(SceneName::StartScene);
}
