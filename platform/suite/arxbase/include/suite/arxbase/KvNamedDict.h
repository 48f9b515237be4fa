#pragma once
// Text entries of a drawing's named-object dictionary (for example "axis" = "1").
class AcDbDatabase;
class CString;

namespace KvData {

class CKvDwgNamedDict {
public:
    // Sets the key's text (creating the entry): 1 when stored, else 0.
    static int SetData(AcDbDatabase* db, const CString& key, const CString& value);
    // The key's text: 1 when the entry exists, else 0 (value left as it was).
    static int GetData(AcDbDatabase* db, const CString& key, CString& value);
};

} // namespace KvData
