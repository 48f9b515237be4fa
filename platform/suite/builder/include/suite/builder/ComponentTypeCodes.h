#pragma once
// The component type codes a floor description may give its components: the codes the module
// knows, each with what it stands for. The README's table of codes lists the same.
#include <span>

namespace tessarel::suite {

struct ComponentTypeCode {
    int code;
    const char* meaning;
};

std::span<const ComponentTypeCode> componentTypeCodes();
bool isKnownComponentType(int code);

} // namespace tessarel::suite
