#pragma once
#include <optional>
#include <string>

namespace Quillwerk::Variables {

// Holds variable values for the variables service.
class IVariableSource {
public:
    virtual ~IVariableSource() = default;
    virtual std::optional<std::string> GetVariable(const std::string& variable) const = 0;
    virtual bool SetVariable(const std::string& variable, const std::string& value) = 0;
};

}  // namespace Quillwerk::Variables
