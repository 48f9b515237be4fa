#pragma once
// The suite's custom-steel library: a column's custom stirrup layout as opaque bytes, its editor
// control and its recalculation from the column's rebar parameters.
//
// Guesses of the stand-in: a layout is UTF-8 text. The recalculations write
// "pillar <component id>;cover <cover>;" followed by "<parmname>=<parmvalue>;" for every parameter
// row (ReCalPillarGJByParam puts "by <name>=<value>;" in place of the cover), so the same parameters
// always give the same bytes. Rebuilding parameters from a layout sets "parmvalue" of every row
// whose "parmname" the layout names as "<name>=<value>;"; the rectangular rebuild takes only a
// layout that begins with "rect;". The headless editor takes <cell 299 0 0 TEXT> lines: the layout
// becomes TEXT.
#include "mfc/CWnd.h"
#include "mfc/ScriptTargets.h"

#include <vector>

class AcDbPolyline;
class CString;
class NDataModelDataSet;

class CMemoryData {
public:
    void SetData(const void* data, int length);
    const void* GetData() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    int GetLength() const { return static_cast<int>(bytes_.size()); }
    bool IsEmpty() const { return bytes_.empty(); }
    void Clear() { bytes_.clear(); }
    bool operator==(const CMemoryData& other) const { return bytes_ == other.bytes_; }

private:
    std::vector<unsigned char> bytes_;
};

class CCustomSteelCtrl : public CWnd, public tessarel::mfc::ScriptCellTarget {
public:
    void SetPillarType(int comType) { pillarType_ = comType; }
    int GetPillarType() const { return pillarType_; }
    // The layout drawn inside the section outline with the cover.
    void SetPillarDetailData(const AcDbPolyline* outline, double cover, const CMemoryData& data);
    // A layout built from the component's parameters.
    void SetPillarDetailData(int comId);
    void GetSaveData(CMemoryData& data) const { data = data_; }
    bool IsDataModified() const { return modified_; }

    bool HasOutline() const { return hasOutline_; }
    double GetCover() const { return cover_; }

    std::string scriptCellEdit(const std::wstring& row, const std::wstring& column, const std::wstring& text) override;

private:
    int pillarType_ = 0;
    bool hasOutline_ = false;
    double cover_ = 0.0;
    CMemoryData data_;
    bool modified_ = false;
};

class CCustomSteelUpdate {
public:
    static void UpdatePillar(int comId, double cover, NDataModelDataSet* parameters, CMemoryData& data);
    static void ReCalPillarGJByParam(int comId, const CString& name, const CString& value,
                                     NDataModelDataSet* parameters, CMemoryData& data);
    // False when the layout is not that of a rectangular column.
    static bool ResetRectPillarGJParam(int comId, NDataModelDataSet* parameters, const CMemoryData& data);
    static void ResetPillarGJParam(const CMemoryData& data, NDataModelDataSet* parameters);
};
