#pragma once
// A dictionary of run-time objects by name. The system registry (acrxSysRegistry) is one; it holds
// the class dictionary under "ClassDictionary" and the host's services under their names.
#include <map>
#include <memory>
#include <string>

#include "cad/AcRxObject.h"
#include "cad/AdsDefs.h"

#define ACRX_CLASS_DICTIONARY ACRX_T("ClassDictionary")

class AcRxDictionary : public AcRxObject {
public:
    AcRxDictionary();
    ~AcRxDictionary() override;

    static AcRxClass* desc();
    static AcRxDictionary* cast(const AcRxObject* object);
    AcRxClass* isA() const override;

    // The object under key, or null. Keys compare exactly.
    AcRxObject* at(const ACHAR* key) const;
    // Stores object under key and answers the object it replaces (null when none); the dictionary
    // does not own its objects.
    AcRxObject* atPut(const ACHAR* key, AcRxObject* object);
    // Takes the entry out and answers its object (null when there was none).
    AcRxObject* remove(const ACHAR* key);
    bool has(const ACHAR* key) const;
    int numEntries() const;

    template <class F>
    void forEach(F f) const
    {
        for (const auto& [key, object] : entries_)
            f(key, object);
    }

private:
    // Found by a key as given, without a text made of it: a drawing read asks the class of every
    // object by name.
    std::map<std::wstring, AcRxObject*, std::less<>> entries_;
};

AcRxDictionary* acrxSysRegistry();

#define acrxClassDictionary AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY))
