#pragma once
// Writes joined calculation items with their parameters into an archive and reads them back:
// per item its axis position and its parameters, each parameter as its class name followed by
// its fields. A parameter joined into several items is read back once per item.
#include "mfc/CArray.h"
#include "mfc/CString.h"

class CCalParmJoined;
class CKVArchive;
class CKvEntParm;

class CSerializeParm {
public:
    static CSerializeParm* Instance();

    void Serialize(const CArray<const CCalParmJoined*>& joined, CKVArchive& ar) const;
    // Appends new items, each with new parameters: the caller owns both. 0 when the archive is
    // malformed (an unknown class or too few values); nothing is appended then.
    static int DisSerialize(CKVArchive& ar, CArray<const CCalParmJoined*>& joined);

    // A new, empty parameter of the named class; null for a name of no parameter class.
    static CKvEntParm* Create(const CString& className);

private:
    CSerializeParm() = default;
};
