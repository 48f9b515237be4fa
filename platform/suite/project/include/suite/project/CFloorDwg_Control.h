#pragma once
// The floors' drawings of the project: each floor's drawing is a file inside the project folder.
#include <map>
#include <memory>

#include "mfc/CString.h"

class AcApDocument;
class AcDbDatabase;

class CFloorDwg_Control {
public:
    static CFloorDwg_Control* Instance();
    ~CFloorDwg_Control();

    // The path of the floor's drawing; FALSE (path untouched) for an unknown floor or one
    // without a drawing, or with no project open.
    BOOL GetDWGFilePath_FloorID(int floorId, CString& path) const;
    // The database of a drawing file: the database of the open document that shows the file
    // (state 0), or one read from the file for this call (state 1: the caller deletes it);
    // null, state untouched, when the file cannot be read.
    AcDbDatabase* GetDWGFileDataBase(const CString& path, int& state) const;
    // Makes the floor's drawing the current document, opening it when no document shows it,
    // and the floor the current floor; 0 when the drawing cannot be read.
    int OpenDWGFile_FloorID(int floorId, int activate);
    // Closes the documents this control opened for other floors; the floor becomes current.
    int CloseOtherFloor_DWG(int floorId, int activate);

    // The component chosen in the control's list, which the host sets.
    BOOL GetSelectedCadCom(int& comType, int& comId) const;
    void SetSelectedCadCom(int comType, int comId);

private:
    CFloorDwg_Control() = default;
    AcApDocument* DocumentShowing(const CString& path) const;

    struct OpenedFloor {
        AcApDocument* document = nullptr;
        std::unique_ptr<AcDbDatabase> database;
    };
    std::map<int, OpenedFloor> m_opened;
    int m_selectedType = -1;
    int m_selectedId = -1;
};
