#pragma once
#include "startup/config/StaticDataPool.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A table text with CR LF line ends: the header, then the given data lines.
inline std::string CrLfTable(std::initializer_list<std::string_view> lines) {
    std::string text = "header";
    for (std::string_view line : lines) {
        text += "\r\n";
        text += line;
    }
    return text + "\r\n";
}

// Fills a pool straight from a table text, the way the loader does.
template <class Pool>
void Fill(Pool& pool, const std::string& text, const char* name = "Config/Test") {
    pool.tableName = name;
    pool.AddData(StaticDataPool::LoadData(text));
}

// Builds a line of n cells from the given leading cells, padding with "0".
inline std::string Row(std::initializer_list<std::string_view> lead, size_t n) {
    std::string line;
    size_t i = 0;
    for (std::string_view cell : lead) {
        if (i++) line += ',';
        line += cell;
    }
    for (; i < n; ++i) line += i ? ",0" : "0";
    return line;
}

// A well-formed hero line of n cells (38 to 43) whose trailing columns are given.
inline std::string HeroLine(const std::string& id, std::vector<std::string> tail = {}) {
    std::vector<std::string> c = {id, "英雄", "5", "4", "30|2.5", "20|1.5", "10|1", "40|3", "15|0.5", "icon", "desc",
                                  "100", "10", "6|100#35|20", "0|0", "0#0", "9|5", "0|0", "1", "2", "3", "4"};
    for (int i = 22; i <= 28; ++i) c.push_back("x");  // never read
    for (const char* s : {"1001#0#1002", "a$b$c", "1", "1", "2", "2", "3", "1", "front/nback"}) c.push_back(s);
    for (auto& s : tail) c.push_back(s);
    std::string line;
    for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
    return line;
}

