#pragma once
// Carries the change of one span field to the fields that depend on it.
class AcDbObjectId;
class CParms;
class CString;

class ChangeRelativeImp {
public:
    static ChangeRelativeImp* Instance();

    virtual ~ChangeRelativeImp() = default;

    int ChangeRelative(AcDbObjectId zzId, int kuaIndex, const CString& fieldName, const CString& value, int mode);
    // The overload above for each entry of the list, in order.
    int ChangeRelative(AcDbObjectId zzId, int kuaIndex, CParms& parms, int mode);

private:
    ChangeRelativeImp() = default;
};
