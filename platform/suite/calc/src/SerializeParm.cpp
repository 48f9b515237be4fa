/*
 * Writes groups of parameter objects to a CKVArchive and rebuilds them from it. A group is stored
 * as four axis numbers, a text and a member count, then each member's class name followed by its
 * fields. The name comes first so that the reader can make the right object through Create before
 * asking it to read itself. Reading is all or nothing: the caller's array is touched only once the
 * whole archive has been understood.
 */
#include "suite/calc/SerializeParm.h"

#include <memory>
#include <vector>

#include "suite/base/PropException.h"
#include "suite/calc/KVArchive.h"
#include "suite/calc/KvEntParm.h"

CSerializeParm* CSerializeParm::Instance()
{
    static CSerializeParm instance;
    return &instance;
}

// Names must match exactly. A parameter class missing from this list can be written but not read
// back.
CKvEntParm* CSerializeParm::Create(const CString& className)
{
    if (className == CKvEntParm::desc())
        return new CKvEntParm;
    if (className == CKvFaceLineParm::desc())
        return new CKvFaceLineParm;
    if (className == CWallDerocateParm::desc())
        return new CWallDerocateParm;
    if (className == CBwcParm::desc())
        return new CBwcParm;
    if (className == CDkwParm::desc())
        return new CDkwParm;
    return nullptr;
}

void CSerializeParm::Serialize(const CArray<const CCalParmJoined*>& joined, CKVArchive& ar) const
{
    ar << static_cast<std::int32_t>(joined.GetSize());
    for (INT_PTR i = 0; i < joined.GetSize(); ++i) {
        int axis[4];
        CString text;
        joined[i]->GetAxisInfo(axis[0], axis[1], axis[2], axis[3], text);
        for (int a : axis)
            ar << static_cast<std::int32_t>(a);
        ar << text;
        KvArray<const CKvEntParm*> parms;
        joined[i]->GetUnionArray(parms);
        ar << static_cast<std::int32_t>(parms.GetSize());
        // A parameter shared by two groups is written twice and comes back as two separate
        // objects.
        for (INT_PTR k = 0; k < parms.GetSize(); ++k) {
            ar << CString(parms[k]->ClassName());
            parms[k]->Serialize(ar);
        }
    }
}

int CSerializeParm::DisSerialize(CKVArchive& ar, CArray<const CCalParmJoined*>& joined)
{
    // These own everything built so far, so an early return or an exception frees it.
    std::vector<std::unique_ptr<CCalParmJoined>> items;
    std::vector<std::unique_ptr<CKvEntParm>> parms;
    try {
        std::int32_t count = 0;
        ar >> count;
        for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t axis[4] = {};
            CString text;
            for (std::int32_t& a : axis)
                ar >> a;
            ar >> text;
            auto item = std::make_unique<CCalParmJoined>();
            item->SetAxisInfo(axis[0], axis[1], axis[2], axis[3], text);
            std::int32_t members = 0;
            ar >> members;
            KvArray<const CKvEntParm*> own;
            for (std::int32_t k = 0; k < members; ++k) {
                CString className;
                ar >> className;
                std::unique_ptr<CKvEntParm> parm(Create(className));
                // The size of a member's data is not stored, so an unknown class cannot be skipped
                // and the whole read fails.
                if (!parm)
                    return 0;
                parm->DisSerialize(ar);
                // The raw pointer must be taken before the move below empties parm.
                own.Add(parm.get());
                parms.push_back(std::move(parm));
            }
            item->SetUnionArray(own);
            items.push_back(std::move(item));
        }
    } catch (const CPropException&) {
        return 0;
    }
    // The groups hold only raw pointers to their members, so both are released here and pass to
    // the caller. Groups are appended to joined, whose earlier entries stay.
    for (auto& parm : parms)
        parm.release();
    for (auto& item : items)
        joined.Add(item.release());
    return 1;
}
