/*
 * Walks the text once, gathering a name between braces and appending the resolver's value in its
 * place, so braces inside a value are not expanded again.
 */
#include "variables/VariablesUtils.h"

namespace Quillwerk::Variables {

std::pair<std::string, std::vector<std::string>> VariablesUtils::FormatText(
    const std::optional<std::string>& text, const Resolver& resolver) {
    std::pair<std::string, std::vector<std::string>> result;
    if (!text) return result;
    auto& [out, names] = result;
    out.reserve(text->size());
    bool inside = false;
    std::string name;
    for (char c : *text) {
        if (c == '}') {
            if (inside && !name.empty()) {
                std::optional<std::string> value = resolver ? resolver(name) : std::nullopt;
                // Recorded even without a value, so the caller learns which variables the text
                // depends on.
                names.push_back(name);
                if (value) out += *value;
                name.clear();
            }
            inside = false;
        } else if (c == '{') {
            // In "{a{b}" the a is discarded and b is looked up.
            if (inside) name.clear();
            inside = true;
        } else if (inside) {
            name += c;
        } else {
            out += c;
        }
    }
    return result;
}

}  // namespace Quillwerk::Variables
