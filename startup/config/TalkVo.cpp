/*
 * Splits one cell's text at "#" into a speaker's lines; empty text gives none.
 */
#include "startup/config/TalkVo.h"

#include "startup/config/TableCells.h"

TalkVo::TalkVo(int32_t id, std::string_view talkStr) : templateId(id) {
    if (!talkStr.empty()) talks = TableCells::TextListOf(talkStr, '#', false);
}
