#pragma once
#include <variant>
#include <vector>

// Type tags of a read template.
enum class DataType {
    INT16 = 1,
    INT32 = 2,
    INT64 = 3,
    Number = 4,
    Boolean = 5,
    String = 6,
    Null = 7,
    ArrayList = 8,
    Array = 9,
};

struct ReadEntry;
using ReadTemplate = std::vector<ReadEntry>;

// One template entry: a tag, or a nested template whose values come inline.
struct ReadEntry {
    std::variant<DataType, ReadTemplate> v;

    ReadEntry(DataType t) : v(t) {}
    ReadEntry(ReadTemplate t) : v(std::move(t)) {}
};
