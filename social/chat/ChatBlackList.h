#pragma once
#include <string>
#include <vector>

struct ChatVo;

// The device's list of blocked chat senders (the player data's blackList): an entry
// "<serverId>#<name>" blocks one player of another server, a bare name every sender of it.
// Stored under "blacklist" + login name + own server id, each entry followed by "|"; "%" and "|"
// inside an entry are stored as %25 and %7C so that a name can never split into two entries.
class ChatBlackList {
public:
    static std::string Key();
    // Replaces the list with the stored one (empty pieces skipped, repeats once).
    static void Load();
    // Adds an entry unless empty or present, then stores the list.
    static void Add(const std::string& entry);
    static void Store();
    static bool Blocks(const std::vector<std::string>& list, const ChatVo& vo);

    static std::string Encode(const std::string& entry);
    static std::string Decode(const std::string& stored);
};
