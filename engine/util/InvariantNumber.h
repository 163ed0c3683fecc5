#pragma once
// Number parsing that ignores the process locale: game data always writes "1.5", never "1,5".
#include <optional>
#include <string_view>

namespace engine {

// Accepted: optional surrounding white space, an optional sign, decimal digits; for floats also a
// fraction after a dot and an exponent ("1.5", "-.25", "3e2"). The whole text must be the number.
// Rejected (empty result): anything else, values out of range, and for floats "inf"/"nan" spellings,
// which no data file of the game holds on purpose.
class InvariantNumber {
public:
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<long long> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace engine
