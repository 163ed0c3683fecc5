#pragma once
// Reads comma-separated text (RFC 4180) into rows of cells, so that a translator's spreadsheet export is
// read back exactly: quoted cells keep commas, doubled quotes, line breaks and surrounding spaces.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvTable {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // The rows of text, or nothing with the reason in error (a quote left open, text after a closing
    // quote). A leading UTF-8 byte order mark is skipped; records end at LF or CRLF, and a last record
    // without a line end counts. An unquoted cell is taken as it stands, spaces included.
    static std::optional<Rows> Parse(std::string_view text, std::string& error);
};
