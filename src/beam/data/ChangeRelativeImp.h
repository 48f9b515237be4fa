#pragma once
// Carries the change of one span field of a support object to the fields that depend on it:
// the top bars at a shared support belong to both spans that meet there, and a span's derived
// side tie bars (cmlj) follow from its stirrups, side bars and section. One object per process;
// it holds only the last change.
#include "cad/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "mfc/Arrays.h"

class CKvAcLiangKua;
class CParms;

class ChangeRelativeImp {
public:
    static ChangeRelativeImp* Instance();

    ~ChangeRelativeImp() = default;

    // Called right after the caller stored the value. Mode 1 writes the neighbours' top bars
    // with their physical changes (SetLabel), any other mode as labels only. 0 when the support
    // object cannot be opened, else 1.
    int ChangeRelative(AcDbObjectId zzId, int kuaIndex, const CString& fieldName, const CString& value, int mode);
    // The overload above for each entry of the list, in order.
    void ChangeRelative(AcDbObjectId zzId, int kuaIndex, const CParms& parms, int mode);
    // What a change would touch, appended to spans and keys; no show style and no top bars are
    // written (the derived tie bars are). 0 when the support object cannot be opened.
    int CollectRelative(AcDbObjectId zzId, int kuaIndex, const CString& fieldName, const CString& value,
                        CArray<int>& spans, CStringArray& keys);

    // Recomputes the derived tie bars of every span. 1.
    static int UpdateLiangCMLJ(AcDbObjectId zzId);
    // Recomputes the derived tie bars of one span: 1 with the new notation (without its
    // parentheses) in text; 0, text untouched, for a span outside, a user's value or a support
    // object that cannot be opened.
    static int UpdateKuaCMLJ(AcDbObjectId zzId, int kuaIndex, CString& text);
    // The tie-bar notation of the open span without its parentheses: the span's own value when
    // the user typed it, empty without stirrups or side bars. kj and cmyj do not enter it.
    static CString CalcKuaCMLJ(CKvAcLiangKua* kua, CString width, CString kj, CString cmyj, CString ljpz);

    // The current support object's value of a span field; 0 when it cannot be opened.
    int GetKuaValue(int kuaIndex, const CString& key, CString& value) const;

private:
    ChangeRelativeImp() = default;

    // How the rules write a neighbour's value: not at all, as a label, or with SetLabel.
    enum WriteKind { kNoWrite = 0, kLabelOnly = 1, kSetLabel = 2 };

    void Reset();
    int Dispatch(AcDbObjectId zzId, int kuaIndex, const CString& fieldName, const CString& value, bool showStyle,
                 WriteKind kind);
    // Copies the value into span target's key when that is empty and the key's rule accepts
    // it; false when the rule refused (the caller's rule stops).
    bool CopyTo(int target, const CString& key, WriteKind kind);
    void UpdatePrevKuaZZGJ(WriteKind kind);
    void UpdateNextKuaZZGJ(WriteKind kind);
    void UpdateXTKuaGJ(WriteKind kind);
    void UpdateCurKuaCMLJ();

    AcDbObjectId m_zzId;
    int m_nKua = 0;
    int m_nComId = -1;
    CString m_strKey;
    CString m_strValue;
    CStringArray m_aChangedKeys;
    CArray<int> m_aChangedKuas;
    int m_nKuaCount = 0;
    int m_nXTLX = 0;
};

// A value the module derived ("(...)") or one shorter than three characters: free to recompute.
bool IsAutoValue(const CString& text);
// The support object's value of a span field; 0 when it cannot be opened.
int GetZZKuaValue(AcDbObjectId zzId, int kuaIndex, const CString& key, CString& value);
// The support object's span count; 0 when it cannot be opened.
int GetZZKuaCount(AcDbObjectId zzId);
