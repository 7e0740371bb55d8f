#pragma once

namespace Quillwerk::Variables {

// Marker of the components that work with the variables service (sources, listeners and the
// phrase-with-variables localizers).
class IVariablesServiceComponent {
public:
    virtual ~IVariablesServiceComponent() = default;
};

}  // namespace Quillwerk::Variables
