#include "startup/config/StaticPoolBase.h"

#include "platform/runtime/Log.h"

void StaticPoolBase::ForEachRow(const std::vector<std::string_view>& lineArray, const RowBuilder& build) const {
    std::vector<std::string_view> cells;
    std::string withoutCr;
    for (size_t i = 1; i < lineArray.size(); ++i) {
        std::string_view line = lineArray[i];
        // Up to 8 bytes can still be two characters; longer lines need no counting.
        if (line.size() <= 8 && TableCodec::Utf16Length(line) <= 2) continue;
        if (line.find('\r') != std::string_view::npos) {
            withoutCr.assign(line);
            std::erase(withoutCr, '\r');
            line = withoutCr;
        }
        TableCodec::Split(line, ',', cells);
        try {
            build(TableCells(cells));
        } catch (const TableCellError& e) {
            // Lines are counted from 1 with the header as line 1; columns from 0.
            plat::Log::Error(tableName + ": line " + std::to_string(i + 1) + ", column " + std::to_string(e.column) +
                             ": " + e.what() + "; row skipped");
        }
    }
}
