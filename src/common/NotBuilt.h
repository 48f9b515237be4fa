#pragma once
// TESSAREL_NOT_BUILT(): the whole body of a function whose work a later subsystem builds. It writes
// "<function>: not built yet" to the diagnostic log, once per function per process, and returns
// the function's failure value (FailureValue<T>, a value-initialised T unless specialised;
// nothing for a void function).
#include <string_view>

namespace tessarel {

void reportNotBuilt(const char* function);
// Lets every marker write its line once more, so that a test looking for a marker's line does
// not depend on what ran before it.
void resetNotBuiltReports();

template <class T>
struct FailureValue {
    static T get() { return T{}; }
};

struct NotBuiltResult {
    template <class T>
    operator T() const { return FailureValue<T>::get(); }
};

namespace detail {

// Reads whether a function returns void from its pretty name, so one macro serves every body.
constexpr bool returnsVoid(std::string_view pretty)
{
    std::string_view head = pretty.substr(0, pretty.find('('));
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (std::string_view prefix : {"static ", "virtual ", "inline ", "constexpr "}) {
            if (head.substr(0, prefix.size()) == prefix) {
                head.remove_prefix(prefix.size());
                stripped = true;
            }
        }
    }
    return head.substr(0, 5) == "void ";
}

template <bool IsVoid>
struct NotBuiltReturn {
    static NotBuiltResult make(const char* function)
    {
        reportNotBuilt(function);
        return {};
    }
};

template <>
struct NotBuiltReturn<true> {
    static void make(const char* function) { reportNotBuilt(function); }
};

} // namespace detail
} // namespace tessarel

#define TESSAREL_NOT_BUILT()                                                                       \
    return ::tessarel::detail::NotBuiltReturn<::tessarel::detail::returnsVoid(__PRETTY_FUNCTION__)>::make(__PRETTY_FUNCTION__)
