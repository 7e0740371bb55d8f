#pragma once
// Placeholders in texts: "Day {day} of {total}" with the values of the variables day and total.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillwerk::Variables {

class VariablesUtils {
public:
    using Resolver = std::function<std::optional<std::string>(const std::string& variable)>;
    // The text with every {name} replaced by its value (none gives nothing), and the names in order,
    // repeats included. There is no escape: a "}" outside a placeholder is dropped, a "{" inside one
    // starts it again, and an unfinished placeholder is dropped with the text after it.
    static std::pair<std::string, std::vector<std::string>> FormatText(const std::optional<std::string>& text,
                                                                       const Resolver& resolver);
};

}  // namespace Quillwerk::Variables
