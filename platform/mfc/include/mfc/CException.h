#pragma once
// MFC exceptions are thrown as pointers and released by the catcher with Delete().
#include "mfc/CObject.h"

// Throws the shared CResourceException* (a window class or resource could not be had); the
// catcher's Delete() leaves it alive.
[[noreturn]] void AfxThrowResourceException();

class CException : public CObject {
    DECLARE_DYNAMIC(CException)

public:
    // Frees the exception unless it is a shared one that must not be freed.
    void Delete();

protected:
    explicit CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}

private:
    BOOL m_bAutoDelete;
};

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)

public:
    CResourceException() : CException(TRUE) {}

private:
    friend void AfxThrowResourceException();
    explicit CResourceException(BOOL autoDelete) : CException(autoDelete) {}
};
