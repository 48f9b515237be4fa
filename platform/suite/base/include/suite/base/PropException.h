#pragma once
// The suite's exception for a property that cannot be computed: a message for people and a code
// for the catcher. what() gives the message as UTF-8.
#include <exception>
#include <string>

#include "mfc/CString.h"

class CPropException : public std::exception {
public:
    CPropException(const CString& message, int code);

    const CString& GetMessage() const { return m_message; }
    // The message for people, as the catcher reports it.
    CString GetErrorMessage() const { return m_message; }
    // Releases an exception thrown as a heap object (throw new CPropException(...)).
    void Delete() { delete this; }
    int GetCode() const { return m_code; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    CString m_message;
    int m_code = 0;
    std::string m_utf8;
};
