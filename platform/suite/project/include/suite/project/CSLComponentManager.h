#pragma once
// The project's components and the current component and floor, over the current project.
// With no project open every query answers as for an unknown component.
#include "mfc/CString.h"

class CSLComponentManager {
public:
    static CSLComponentManager* Instance();

    int GetCurComID() const;   // -1 when no component is current
    int GetCurFloorID() const; // -1 when no floor is current
    int GetCurComType() const; // -1 when no component is current
    void SetCurComID(int comId);
    void SetCurFloorID(int floorId);

    int GetComType(int comId) const; // -1 for an unknown component
    CString GetComName(int comId) const; // empty for an unknown component
    BOOL GetComName(int comId, CString& name) const; // name untouched when unknown
    int GetFloorId(int comId) const;                 // -1 for an unknown component
    BOOL GetFloorId(int comId, int& floorId) const;  // floorId untouched when unknown
};
