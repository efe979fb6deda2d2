#pragma once
#include "platform/runtime/Component.h"

// The chat strip's save button of the chat log: shown only where the log works, its click asks
// the log to save (event SaveChatLog).
class BtnSaveChatLog : public plat::Component {
public:
    PLAT_COMPONENT(BtnSaveChatLog)

protected:
    void Start() override;
};
