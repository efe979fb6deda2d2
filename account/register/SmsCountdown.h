#pragma once

// The 60-second wait between SMS codes, shared by every panel that asks for one: it starts only
// when the server confirms a code as sent.
class SmsCountdown {
public:
    static constexpr float kSeconds = 60;
    // Whole seconds left (cut toward zero), or -1 when a new code may be asked for.
    static int SecondsLeft();
    static void Start();
};
