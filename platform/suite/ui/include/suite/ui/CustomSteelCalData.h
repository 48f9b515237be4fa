#pragma once
// The custom-steel library's calculation side: a column's stirrup layout laid into its section for
// the calculation, and the rebar summaries of a column and of a wall that the calculation reads.
//
// Guess of the stand-in: the laid-out data keep the layout bytes, the section's vertex count and
// the value passed along (the cover), so the same inputs always give the same data.
#include "mfc/CString.h"
#include "suite/base/CParms.h"
#include "suite/ui/CustomSteel.h"

class AcDbPolyline;

class CCustomSteelCalData {
public:
    const CMemoryData& GetLayout() const { return m_layout; }
    int GetSectionVertexCount() const { return m_sectionVertices; }
    double GetValue() const { return m_value; }

private:
    friend class CCustomSteelCalDataManager;
    CMemoryData m_layout;
    int m_sectionVertices = 0;
    double m_value = 0.0;
};

class CCustomSteelCalDataManager {
public:
    // A stored layout laid into the section: false (data untouched) for an empty layout or a
    // section of fewer than three vertices.
    static bool SetData(const AcDbPolyline& section, double value, const void* layout, int length,
                        CCustomSteelCalData& data);
    // The layout the component's own parameters give (CCustomSteelUpdate::UpdatePillar over its
    // default parameter set): false for a component without one or a section of fewer than
    // three vertices.
    static bool SetData(int comId, const AcDbPolyline& section, double value, CCustomSteelCalData& data);
};

// What the calculation takes of a column: its rebar component type, its other bars, its joint-zone
// stirrups, its dense-zone bars and its laid-out stirrups, which it owns.
struct SPoleSteelData {
    SPoleSteelData() = default;
    ~SPoleSteelData() { delete m_pCustom; }
    SPoleSteelData(const SPoleSteelData&) = delete;
    SPoleSteelData& operator=(const SPoleSteelData&) = delete;

    int m_nComType = -1;
    CString m_strQtgj;
    CString m_strJdygj;
    CString m_strCjgj;
    CCustomSteelCalData* m_pCustom = nullptr;
};

// What the calculation takes of a wall: its stored parameters in table order.
struct SWallSteelData {
    CParms m_parms;
};
