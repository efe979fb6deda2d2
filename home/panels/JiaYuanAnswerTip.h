#pragma once
#include <functional>
#include <string>

class JiaYuanModel;

// A success tip that waits for the server: the dialogs that send a purchase close at once, so
// the wait outlives them. The first message of the own home ends it, with the tip when `done`
// holds for the updated home and silently otherwise (a refusal shows its own message).
class JiaYuanAnswerTip {
public:
    static void Await(std::function<bool(const JiaYuanModel&)> done, std::string tip);
    // Drops every wait (a new session).
    static void Reset();
};
