#include "mfc/CException.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CResourceException, CException)

void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

void AfxThrowResourceException()
{
    // One shared object, as MFC throws its resource exception: nothing to allocate when
    // resources have run out, and nothing leaks when the catcher forgets Delete().
    static CResourceException shared(FALSE);
    throw &shared;
}
