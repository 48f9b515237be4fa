/*
 * Builds the exception, converting its message to UTF-8 once at construction.
 */
#include "suite/base/PropException.h"

#include "win32/Utf8.h"

CPropException::CPropException(const CString& message, int code)
    : m_message(message), m_code(code), m_utf8(tessarel::toUtf8(message.GetString()))
{
}
