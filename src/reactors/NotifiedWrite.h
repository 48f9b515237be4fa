#pragma once
// Write access to the object a notification is about, taken only through upgradeOpen (the
// object cannot be opened a second time while it is being notified) and given back at the end
// of the scope when this scope took it.
#include "cad/AcDbObject.h"

class NotifiedWrite {
public:
    explicit NotifiedWrite(const AcDbObject* object) : m_object(const_cast<AcDbObject*>(object))
    {
        if (!m_object)
            return;
        if (m_object->isWriteEnabled())
            m_writable = true;
        else
            m_writable = m_upgraded = m_object->upgradeOpen() == Acad::eOk;
    }
    ~NotifiedWrite()
    {
        if (m_upgraded)
            m_object->downgradeOpen();
    }
    NotifiedWrite(const NotifiedWrite&) = delete;
    NotifiedWrite& operator=(const NotifiedWrite&) = delete;

    // The object when it can be written, else null.
    AcDbObject* object() const { return m_writable ? m_object : nullptr; }

private:
    AcDbObject* m_object;
    bool m_writable = false;
    bool m_upgraded = false;
};
