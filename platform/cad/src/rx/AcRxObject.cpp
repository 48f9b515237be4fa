#include "cad/AcRxObject.h"

#include "cad/AcRxClass.h"

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc()
{
    static AcRxClass* slot = nullptr;
    return slot ? slot : tessarel::cad::lookUpClass(L"AcRxObject", &slot);
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

bool AcRxObject::isKindOf(const AcRxClass* cls) const
{
    const AcRxClass* mine = isA();
    return mine && cls && mine->isDerivedFrom(cls);
}

AcRxObject* AcRxObject::clone() const
{
    const AcRxClass* cls = isA();
    AcRxObject* copy = cls ? cls->create() : nullptr;
    if (copy && copy->copyFrom(this) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) { return Acad::eNotApplicable; }
