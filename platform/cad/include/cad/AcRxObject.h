#pragma once
// The root of the platform's run-time classes: every object can tell its class (isA), be tested
// against a class (isKindOf) and be cast down safely (T::cast answers null for another class).
#include "cad/AcadErrorStatus.h"

class AcRxClass;

class AcRxObject {
public:
    virtual ~AcRxObject();

    static AcRxClass* desc();
    static AcRxObject* cast(const AcRxObject* object) { return const_cast<AcRxObject*>(object); }
    virtual AcRxClass* isA() const;

    // True when this object's class is cls or derives from it.
    bool isKindOf(const AcRxClass* cls) const;

    // A new object of the same class with the same contents; null when the class cannot be copied.
    virtual AcRxObject* clone() const;
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
};
