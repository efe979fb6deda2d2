#pragma once
#include <functional>

namespace plat {
class GameObject;
} // namespace plat

// A chat strip under `holder`, its panels `depthAbove` above the holding screen's; none when its
// template does not load.
plat::GameObject* CreateChatStrip(plat::GameObject* holder, int depthAbove = 20);

// How a screen above the chat starts the strip it holds.
struct ChatStripStart {
    int channel = -1;               // the channel shown first; -1: the strip's own choice
    std::function<void()> onExpand; // run as well by the strip's message field, channel and send buttons
};
plat::GameObject* CreateChatStrip(plat::GameObject* holder, const ChatStripStart& start, int depthAbove = 20);
