#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One speaker's lines in an assist-hero story.
struct TalkVo {
    int32_t templateId = 0;
    std::vector<std::string> talks;  // split at "#"; none for an empty text

    TalkVo() = default;
    TalkVo(int32_t id, std::string_view talkStr);
};
