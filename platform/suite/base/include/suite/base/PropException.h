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
    int GetCode() const { return m_code; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    CString m_message;
    int m_code = 0;
    std::string m_utf8;
};
