/*
 * Splits text into rows in one forward pass. Each turn of the outer loop reads one cell, quoted or
 * plain, then looks at the character after it to close the cell or the whole record. A malformed
 * quote ends the pass with no rows at all, while empty text gives an empty list.
 */
#include "localization/CsvTable.h"

std::optional<CsvTable::Rows> CsvTable::Parse(std::string_view text, std::string& error) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());

    Rows rows;
    std::vector<std::string> record;
    std::string cell;
    int line = 1;
    size_t i = 0;
    const size_t n = text.size();
    auto endCell = [&] {
        record.push_back(std::move(cell));
        // A moved-from string has an unspecified value, so it is emptied before the next cell is
        // appended to it.
        cell.clear();
    };
    auto endRecord = [&] {
        endCell();
        rows.push_back(std::move(record));
        record.clear();
    };

    while (i < n) {
        // At the start of a cell.
        if (text[i] == '"') {
            const int openedAt = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const char c = text[i++];
                if (c == '"') {
                    // Two quotes in a row stand for one, so "a""b" reads as a"b; a single quote
                    // closes the cell.
                    if (i < n && text[i] == '"') {
                        cell += '"';
                        ++i;
                    } else {
                        closed = true;
                        break;
                    }
                } else {
                    if (c == '\n') ++line;
                    cell += c;
                }
            }
            if (!closed) {
                error = "a quoted cell opened on line " + std::to_string(openedAt) + " is never closed";
                return std::nullopt;
            }
            if (i < n && text[i] != ',' && text[i] != '\n' &&
                !(text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')) {
                error = "text after a closing quote on line " + std::to_string(line);
                return std::nullopt;
            }
        } else {
            while (i < n && text[i] != ',' && text[i] != '\n' &&
                   !(text[i] == '\r' && i + 1 < n && text[i + 1] == '\n'))
                cell += text[i++];
        }
        // After a cell: a separator, a record end or the end of the text.
        if (i >= n) {
            endRecord();
            break;
        }
        if (text[i] == ',') {
            ++i;
            endCell();
            // A separator at the very end leaves one more, empty cell.
            if (i >= n) endRecord();
            continue;
        }
        // Only LF or the CR of a CRLF pair can be here, as a lone CR stays part of an unquoted
        // cell.
        i += text[i] == '\r' ? 2 : 1;
        ++line;
        endRecord();
    }
    return rows;
}
