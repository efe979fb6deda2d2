/*
 * Builds the chat strip from its template under a holder and fits it into the holding screen's
 * depth order and layer. The overload with start options calls the plain one first and then passes
 * the channel and the expand callback to the strip's ChatPanel.
 */
#include "social/chat/CreateChatStrip.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "social/chat/ChatPanel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelLoader.h"

plat::GameObject* CreateChatStrip(plat::GameObject* holder, int depthAbove) {
    if (!holder) return nullptr;
    plat::GameObject* strip = PanelLoader::Instantiate(ChatPanel::kTemplate, holder);
    if (!strip) return nullptr;
    // The strip draws above the screen that holds it and the views that screen placed in it,
    // below its upper panels.
    const BasePanel* screen = holder->GetComponentInParent<BasePanel>();
    const plat::UIPanel* own = screen ? screen->gameObject()->GetComponent<plat::UIPanel>() : nullptr;
    // Each panel's own depth is kept as an offset: with the screen at 100 and the default 20, a
    // panel at 3 lands on 123. Without a screen panel the template's depths stay.
    if (own)
        for (plat::UIPanel* p : strip->GetComponentsInChildren<plat::UIPanel>(true)) p->SetDepth(own->depth() + depthAbove + p->depth());
    strip->SetLayerRecursively(holder->layer());
    return strip;
}

plat::GameObject* CreateChatStrip(plat::GameObject* holder, const ChatStripStart& start, int depthAbove) {
    plat::GameObject* strip = CreateChatStrip(holder, depthAbove);
    auto* chat = strip ? strip->GetComponent<ChatPanel>() : nullptr;
    if (!chat) return strip;
    // Channel 0 counts as a choice; negative values leave the strip's own.
    if (start.channel >= 0) chat->ChangeChannelBeforeStart(start.channel, "");
    chat->onExpand = start.onExpand;
    return strip;
}
