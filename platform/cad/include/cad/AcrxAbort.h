#pragma once
// acrx_abort stops the host program with a message. The stand-in records the message, writes it
// to the diagnostic log and throws tessarel::cad::AbortError, so a module load stops without
// killing the process (a test can catch it and read the message).
#include <stdexcept>
#include <string>

[[noreturn]] void acrx_abort(const wchar_t* format, ...);

namespace tessarel::cad {

class AbortError : public std::runtime_error {
public:
    explicit AbortError(const std::wstring& message);
    const std::wstring& message() const { return message_; }

private:
    std::wstring message_;
};

// The message of the last acrx_abort; empty when there was none since the last clear.
std::wstring lastAbort();
void clearLastAbort();

} // namespace tessarel::cad
