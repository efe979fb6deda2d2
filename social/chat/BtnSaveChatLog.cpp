#include "social/chat/BtnSaveChatLog.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "social/chat/ChatLog.h"

void BtnSaveChatLog::Start() {
    if (!ChatLog::Enabled()) {
        gameObject()->SetActive(false);
        return;
    }
    plat::UIEventListener::Get(gameObject())->onClick = [](plat::GameObject*) {
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::SaveChatLog, EventParam());
    };
}
