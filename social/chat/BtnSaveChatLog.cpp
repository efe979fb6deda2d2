/*
 * Hides its button if the chat log is disabled at start; otherwise a tap raises the SaveChatLog
 * event, and the saving is left to listeners.
 */
#include "social/chat/BtnSaveChatLog.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/GameObject.h"
#include "social/chat/ChatLog.h"
#include "ui/widgets/BindTap.h"

void BtnSaveChatLog::Start() {
    if (!ChatLog::Enabled()) {
        gameObject()->SetActive(false);
        return;
    }
    BindTap(this, gameObject(), "SaveChatLog", [] {
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::SaveChatLog, EventParam());
    });
}
