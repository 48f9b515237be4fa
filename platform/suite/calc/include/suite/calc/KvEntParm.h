#pragma once
// The quantity side's calculation parameters: one per member, and the joined items the
// calculation host receives, each carrying one or more parameters.
//
// Text form (ToStr), one line per parameter, fields separated by blanks:
//   <class> handle=<hex> comId=<n> comtype=<n> mirror=<n> private=<n> high=<mm> low=<mm>
//   axis=<i1>,<i2>,<i3>,<i4>,"<text>" bound=[(x,y,z)b,...] sgd=[<rule>:<segment>,...]
//   relative=[<hex>,...]
// followed, for the parameters drawn along a host's face, by
//   host=<hex> line=(x,y,z)->(x,y,z) bulge=<b>
// and, for a mass excavation, by
//   areas=[[(x,y,z)b,...],...]
// Numbers are written by kvcommon::CStr, points by KvFormat::ToCStr, b is the bulge of the
// segment that starts at the vertex.
#include <cstdint>
#include <map>
#include <utility>

#include "cad/AcDbHandle.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"
#include "suite/entities/KvArray.h"
#include "suite/geometry/GeArea.h"

class CKVArchive;

// A member's parameter. The class test answers by class name, for its own class and its bases.
class CKvEntParm {
public:
    CKvEntParm() = default;
    virtual ~CKvEntParm() = default;

    static const wchar_t* desc() { return L"CKvEntParm"; }
    virtual const wchar_t* ClassName() const { return desc(); }
    virtual bool IsKindOf(const wchar_t* className) const;

    int GetComId() const { return m_comId; }
    void SetComId(int comId) { m_comId = comId; }
    std::int16_t GetComtype() const { return m_comtype; }
    void SetComtype(std::int16_t comtype) { m_comtype = comtype; }
    // Nonzero for a private parameter, which takes no part in joining.
    int IsPrivateProp() const { return m_private; }
    void SetPrivateProp(int isPrivate) { m_private = isPrivate; }
    // The handle of its member.
    AcDbHandle GetHandle() const { return m_handle; }
    void SetHandle(const AcDbHandle& handle) { m_handle = handle; }
    int IsMirror() const { return m_mirror; }
    void SetIsMirror(int mirror) { m_mirror = mirror; }
    // The member's outline.
    const CGeArea* GetBound() const { return &m_bound; }
    void SetBound(CGeArea bound) { m_bound = std::move(bound); }
    // Calculation rule id -> construction segment.
    const std::map<int, int>& GetRuleToSGD() const { return m_ruleToSgd; }
    void SetRuleToSGD(std::map<int, int> rules) { m_ruleToSgd = std::move(rules); }
    // The member's highest and lowest elevation, mm.
    double GetBGHighMost() const { return m_high; }
    void SetBGHighMost(double high) { m_high = high; }
    double GetBGLowMost() const { return m_low; }
    void SetBGLowMost(double low) { m_low = low; }
    // The member's position on the axis grid: four indexes (-1 unknown) and its text.
    void SetAxisInfo(int i1, int i2, int i3, int i4, CString text);
    void GetAxisInfo(int& i1, int& i2, int& i3, int& i4, CString& text) const;
    // The handles of the members joined to it, in order.
    const KvArray<AcDbHandle>& GetRelative() const { return m_relative; }
    void SetRelative(const KvArray<AcDbHandle>& handles) { m_relative.Copy(handles); }

    // The text form (see above).
    virtual CString ToStr() const;
    // Writes and reads the fields after the class name (CSerializeParm writes the name).
    virtual void Serialize(CKVArchive& ar) const;
    virtual void DisSerialize(CKVArchive& ar);

private:
    int m_comId = -1;
    std::int16_t m_comtype = 0;
    int m_private = 0;
    AcDbHandle m_handle;
    int m_mirror = 0;
    CGeArea m_bound;
    std::map<int, int> m_ruleToSgd;
    double m_high = 0.0;
    double m_low = 0.0;
    int m_axis[4] = {-1, -1, -1, -1};
    CString m_axisText;
    KvArray<AcDbHandle> m_relative;
};

// A parameter of a member drawn along its host's face: the host's handle and its line.
class CKvFaceLineParm : public CKvEntParm {
public:
    static const wchar_t* desc() { return L"CKvFaceLineParm"; }
    const wchar_t* ClassName() const override { return desc(); }
    bool IsKindOf(const wchar_t* className) const override;

    AcDbHandle GetHostHandle() const { return m_host; }
    void SetHostHandle(const AcDbHandle& host) { m_host = host; }
    AcGePoint3d GetBegin() const { return m_begin; }
    AcGePoint3d GetEnd() const { return m_end; }
    double GetBulge() const { return m_bulge; }
    void SetLine(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);

    CString ToStr() const override;
    void Serialize(CKVArchive& ar) const override;
    void DisSerialize(CKVArchive& ar) override;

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
    const wchar_t* ClassName() const override { return desc(); }
    bool IsKindOf(const wchar_t* className) const override;
};

// An insulation layer's parameter.
class CBwcParm : public CKvFaceLineParm {
public:
    static const wchar_t* desc() { return L"CBwcParm"; }
    const wchar_t* ClassName() const override { return desc(); }
    bool IsKindOf(const wchar_t* className) const override;
};

// A mass excavation's parameter: besides its outline, the outer-wall areas that lie inside it.
class CDkwParm : public CKvEntParm {
public:
    static const wchar_t* desc() { return L"CDkwParm"; }
    const wchar_t* ClassName() const override { return desc(); }
    bool IsKindOf(const wchar_t* className) const override;

    const CArray<CGeArea>& GetWqwbAreas() const { return m_wqwbAreas; }
    void SetWqwbAreas(const CArray<CGeArea>& areas) { m_wqwbAreas.Copy(areas); }

    CString ToStr() const override;
    void Serialize(CKVArchive& ar) const override;
    void DisSerialize(CKVArchive& ar) override;

private:
    CArray<CGeArea> m_wqwbAreas;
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
    // Appends one parameter after the others.
    void AddParm(const CKvEntParm* parm) { m_parms.Add(parm); }
    // The parameters in order (emptied first).
    void GetUnionArray(KvArray<const CKvEntParm*>& parms) const;
    // The parameters in order, read in place: valid until the item's parameters change.
    const KvArray<const CKvEntParm*>& UnionArray() const { return m_parms; }
    // Forgets the parameters.
    void ClearParmArray() { m_parms.RemoveAll(); }
    // The item's position on the axis grid, as a parameter's (-1 and empty until set).
    void SetAxisInfo(int i1, int i2, int i3, int i4, CString text);
    void GetAxisInfo(int& i1, int& i2, int& i3, int& i4, CString& text) const;

private:
    KvArray<const CKvEntParm*> m_parms;
    int m_axis[4] = {-1, -1, -1, -1};
    CString m_axisText;
};
