#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "social/chat/ChatVo.h"

// Keeps the world channel's messages in memory and writes them to a text file on the desktop
// every 501 messages, or into a folder the player typed when they press the save button. It
// sits on the object that survives scene changes and works only where the build setting
// "chatLog" is on.
class ChatLog : public plat::Component {
public:
    PLAT_COMPONENT(ChatLog)
    static constexpr size_t kWriteAt = 501;
    static constexpr const char* kSetting = "chatLog";

    static bool Enabled();
    // The one collector, made on the game's lasting object the first time a chat shows; none
    // where the log is off.
    static ChatLog* Ensure();
    // Event 1005: the server message (`const nlohmann::json*`).
    void UpdateChat(const EventParam& obj);
    // Event SaveChatLog: written into the folder typed in the main screen's chat input when it
    // is an existing folder, else the desktop.
    void BtnClick(const EventParam& obj = {});
    // Writes into `typed` when it names an existing folder, else onto the desktop.
    void Save(const std::string& typed);
    std::string GetChatString() const;
    // "chatlog" + the server time in milliseconds + ".txt"; never a name the player typed.
    static std::string FileName(int64_t serverMs);

    std::vector<ChatVo> world;
    std::vector<int64_t> time; // arrival, server milliseconds, at the same index

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    // Writes and empties the lists, even when the write failed, so the collector stays bounded.
    void Write(const std::filesystem::path& folder);
    static std::string TypedFolder();
    bool listening_ = false;
};
