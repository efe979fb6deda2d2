#pragma once

// A shared instance the developers' script test reaches from Lua.
class TestInstance {
public:
    // Made on first use.
    static TestInstance* instance();
    void CallData();
};
