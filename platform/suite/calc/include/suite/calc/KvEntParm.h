#pragma once
// The quantity side's calculation parameters: one per member, and the joined items the
// calculation host receives, each carrying one or more parameters.
#include <cstdint>

#include "cad/AcDbHandle.h"
#include "cad/AcGePoint3d.h"
#include "suite/entities/KvArray.h"

// A member's parameter. The class test answers by class name, for its own class and its bases.
class CKvEntParm {
public:
    CKvEntParm() = default;
    virtual ~CKvEntParm() = default;

    static const wchar_t* desc() { return L"CKvEntParm"; }
    virtual bool IsKindOf(const wchar_t* className) const;

    std::int16_t GetComtype() const { return m_comtype; }
    void SetComtype(std::int16_t comtype) { m_comtype = comtype; }
    // Nonzero for a private parameter, which takes no part in joining.
    int IsPrivateProp() const { return m_private; }
    void SetPrivateProp(int isPrivate) { m_private = isPrivate; }
    // The handle of its member.
    AcDbHandle GetHandle() const { return m_handle; }
    void SetHandle(const AcDbHandle& handle) { m_handle = handle; }

private:
    std::int16_t m_comtype = 0;
    int m_private = 0;
    AcDbHandle m_handle;
};

// A parameter of a member drawn along its host's face: the host's handle and its line.
class CKvFaceLineParm : public CKvEntParm {
public:
    static const wchar_t* desc() { return L"CKvFaceLineParm"; }
    bool IsKindOf(const wchar_t* className) const override;

    AcDbHandle GetHostHandle() const { return m_host; }
    void SetHostHandle(const AcDbHandle& host) { m_host = host; }
    AcGePoint3d GetBegin() const { return m_begin; }
    AcGePoint3d GetEnd() const { return m_end; }
    double GetBulge() const { return m_bulge; }
    void SetLine(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);

private:
    AcDbHandle m_host;
    AcGePoint3d m_begin;
    AcGePoint3d m_end;
    double m_bulge = 0.0;
};

// A wall finish's parameter.
class CWallDerocateParm : public CKvFaceLineParm {
public:
    static const wchar_t* desc() { return L"CWallDerocateParm"; }
    bool IsKindOf(const wchar_t* className) const override;
};

// An insulation layer's parameter.
class CBwcParm : public CKvFaceLineParm {
public:
    static const wchar_t* desc() { return L"CBwcParm"; }
    bool IsKindOf(const wchar_t* className) const override;
};

// A calculation item: the parameters calculated as one. It does not own them.
class CCalParmJoined {
public:
    CCalParmJoined() = default;
    explicit CCalParmJoined(const CKvEntParm* parm);
    ~CCalParmJoined() = default;
    CCalParmJoined(const CCalParmJoined&) = delete;
    CCalParmJoined& operator=(const CCalParmJoined&) = delete;

    void SetUnionArray(const KvArray<const CKvEntParm*>& parms);
    // The parameters in order (emptied first).
    void GetUnionArray(KvArray<const CKvEntParm*>& parms) const;
    // Forgets the parameters.
    void ClearParmArray() { m_parms.RemoveAll(); }

private:
    KvArray<const CKvEntParm*> m_parms;
};
