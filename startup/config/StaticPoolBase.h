#pragma once
#include "startup/config/TableCells.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What every table pool offers the loader: one entry that appends the rows of one file.
class StaticPoolBase {
public:
    virtual ~StaticPoolBase() = default;
    // lineArray: the text split at every CR LF pair; line 0 is the header.
    virtual void AddData(const std::vector<std::string_view>& lineArray) = 0;

    // The resource path the pool is filled from; names the table in log lines.
    std::string tableName;

protected:
    using RowBuilder = std::function<void(const TableCells& cells)>;
    // The common row loop: header skipped, lines of two characters or fewer skipped, stray CRs
    // removed, cells split at ",". A row whose builder throws TableCellError is logged and skipped.
    void ForEachRow(const std::vector<std::string_view>& lineArray, const RowBuilder& build) const;
};

// A pool whose rows are one row object per data line, in file order. A deque keeps the rows at
// fixed addresses, since callers hold references to rows.
template <class Vo>
class StaticRowPool : public StaticPoolBase {
public:
    std::deque<Vo> datapool;

    void AddData(const std::vector<std::string_view>& lineArray) override {
        ForEachRow(lineArray, [this](const TableCells& cells) { datapool.emplace_back(cells); });
    }
};
