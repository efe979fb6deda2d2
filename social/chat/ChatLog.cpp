/*
 * Collects world messages from the same server event the chat itself uses and turns them into a
 * text file. Ensure puts the component on the game's object, Start subscribes it, and UpdateChat
 * appends each message to world and its arrival to time. Those two lists are only filled and
 * emptied together, since GetChatString pairs them by index. A full list or the save event leads
 * to Write, which starts the next batch from empty.
 */
#include "social/chat/ChatLog.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MsgReader.h"
#include "core/MyDateTime.h"
#include "core/localStorage.h"
#include "platform/device/Folders.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIInput.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPanel.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"

namespace {

// One message is one line: line breaks and other control characters read as spaces.
std::string OneLine(std::string text) {
    // The cast matters where char is signed: the bytes of Chinese text would be negative there and
    // turn into spaces.
    for (char& c : text)
        if ((unsigned char)c < 0x20 || c == 0x7F) c = ' ';
    return text;
}

} // namespace

bool ChatLog::Enabled() { return GameSettings::Instance().GetBool(kSetting); }

// Reuses a component already attached, so messages are not logged twice. Callers must expect null,
// also while the game object does not exist yet.
ChatLog* ChatLog::Ensure() {
    GameMain* gm = GameMain::instance;
    if (!Enabled() || !gm || !gm->gameObject()) return nullptr;
    if (auto* log = gm->gameObject()->GetComponent<ChatLog>()) return log;
    return gm->gameObject()->AddComponent<ChatLog>();
}

void ChatLog::Start() {
    if (!Enabled()) return;
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(ChatModel::kPd, CallBackFunctionWithObject(this, &ChatLog::UpdateChat));
        ec->AddListener(GameEventTypeDefine::SaveChatLog, CallBackFunctionWithObject(this, &ChatLog::BtnClick));
        // Stays false without an event center, so OnDestroyed knows there is nothing to remove.
        listening_ = true;
    }
}

// The listeners hold this object's pointer and must be gone before it is.
void ChatLog::OnDestroyed() {
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(ChatModel::kPd, CallBackFunctionWithObject(this, &ChatLog::UpdateChat));
        EventCenter::instance->RemoveListener(GameEventTypeDefine::SaveChatLog, CallBackFunctionWithObject(this, &ChatLog::BtnClick));
    }
    listening_ = false;
}

void ChatLog::UpdateChat(const EventParam& obj) {
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    const auto* msg = std::any_cast<const nlohmann::json*>(&obj);
    if (!msg || !*msg) return;
    ChatVo vo;
    try {
        vo.Update(**msg);
    } catch (const MessageError& e) {
        // A malformed message is skipped before either list is touched, so their indexes still
        // match.
        plat::Log::Error(std::string("ChatLog: pd 1005 not logged: ") + e.what());
        return;
    }
    if (vo.chanel == ChatDefine::WORLD) {
        world.push_back(std::move(vo));
        time.push_back(DataPool::ServerNow());
    }
    // The 501st world message triggers the write and is part of that file.
    if (world.size() >= kWriteAt) {
        const plat::Folders* folders = localStorage::folders();
        if (folders) return Write(folders->DesktopFolder());
        plat::Log::Error("ChatLog: no folders; the collected messages are dropped");
        world.clear();
        time.clear();
    }
}

// Gives an empty text when the main panel, its chat strip or the input is missing.
std::string ChatLog::TypedFolder() {
    // The main screen holds one chat strip, the one this layer put into its holder.
    plat::GameObject* main = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::MainPanel) : nullptr;
    const ChatPanel* strip = main ? main->GetComponentInChildren<ChatPanel>(true) : nullptr;
    return strip && strip->txtMsg ? strip->txtMsg->value() : std::string();
}

void ChatLog::BtnClick(const EventParam&) { Save(TypedFolder()); }

void ChatLog::Save(const std::string& typedText) {
    const plat::Folders* folders = localStorage::folders();
    const std::filesystem::path typed(typedText);
    // Tested before the desktop, so a typed folder works even when folders is null.
    if (plat::Folders::IsExistingDirectory(typed)) return Write(typed);
    if (folders) return Write(folders->DesktopFolder());
    plat::Log::Error("ChatLog: no folders; nothing saved");
    world.clear();
    time.clear();
}

std::string ChatLog::FileName(int64_t serverMs) { return "chatlog" + std::to_string(serverMs) + ".txt"; }

std::string ChatLog::GetChatString() const {
    std::string text;
    for (size_t i = 0; i < world.size() && i < time.size(); ++i) {
        // The stored times are milliseconds; the division gives seconds.
        const MyDateTime at(time[i] / 1000, 8);
        // Numbers are not padded: seven minutes and three seconds past nine prints as 9:7:3.
        text += std::to_string(at.Year()) + "年" + std::to_string(at.Month()) + "月" + std::to_string(at.Day()) + "日" +
                std::to_string(at.Hour()) + ":" + std::to_string(at._minute) + ":" + std::to_string(at._seconds) + "  " +
                OneLine(world[i].roleName) + "(" + OneLine(world[i].roleId) + "):" + OneLine(world[i].msg) + "\r\n";
    }
    // The extra line break means that even an empty log gives a file with one blank line.
    return text + "\r\n";
}

void ChatLog::Write(const std::filesystem::path& folder) {
    // The time in the name gives each batch its own file, as long as two writes do not fall in the
    // same millisecond.
    const std::string name = FileName(DataPool::ServerNow());
    if (plat::Folders::WriteFileIn(folder, name, GetChatString())) plat::Log::Info("ChatLog: wrote " + (folder / name).string());
    else plat::Log::Error("ChatLog: could not write " + (folder / name).string() + "; the collected messages are dropped");
    world.clear();
    time.clear();
}
