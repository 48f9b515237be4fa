#pragma once
// The rebar suite's user-interface functions: its message box and sending a command line.
#include "cad/AcDbObjectId.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

#include <string>
#include <vector>

class CUIntArray;

namespace SL_UIFunction {

// As UIFunction::KVMessageBox, recorded under its own name.
int KVMessageBox(LPCTSTR text, LPCTSTR caption = L"", UINT flags = 0);

// Sends a command line to the CAD program, to run once the current command ends: recorded here
// and handed to the document manager's sendStringToExecute (with a line end) when a document is
// open.
void sendCmdLine(LPCTSTR text, int flag = 1);

// The stirrup-legs input: an edit for the legs ("2*2") and a list of leg types ("矩形箍",
// "菱形箍", "圆形箍"), opened with the texts given. Nonzero on OK, with both texts taken from
// the dialog; 0 on Cancel, and both stay.
int GetChoose_KuJinDlg(CString& legs, CString& type);

// Nonzero when the whole value fits the rule text naming a pattern, "($zhengzs0$)" a whole number
// (the rule texts of CKvRegOpr).
int CheckRegex_RegName(const CString& value, const CString& patternName);

// Brings the rebar of the components' members up to date in the given mode (a label row's
// "UpdateMode"); what a mode updates is the suite's. Recorded here (updatedComponents).
void UpdataGJ(const CUIntArray& comIds, int updateMode);

// Nonzero for the id of a live object of the working drawing (not null, not erased).
int CheckObjectId(const AcDbObjectId& id);

// The floor and member-kind chooser: a dialog with the title as its caption, one check box per
// floor of the project (named by the floor's name) and one per component type of the suite's
// type list that is not withheld (named by the type's name, else its number), with OK and
// Cancel; nothing is checked at first. Nonzero on OK, with the checked floors' ids (in floor
// order) and the checked types (in list order) replacing both lists; 0 on Cancel, and both stay.
// The last argument is the suite's dialog style, which this stand-in does not vary.
int Get_GJ_Choose_Floor_ComType(const CString& title, const CUIntArray& withheld, CUIntArray& floors,
                                CUIntArray& types, int style);

// The object's handle as hexadecimal text; empty for a null id.
CString ObjectID2sHandle(const AcDbObjectId& id);
// The object of the working drawing with that handle text; a null id for a text that is no
// handle (empty, not hexadecimal) or a handle the drawing lacks.
AcDbObjectId sHandle2ObjectID(const CString& handle);

// Reports a failure of the suite's panels by its code: recorded (sentErrorMessages) and written
// to the diagnostic log.
void sendErrorMsg(int code);

} // namespace SL_UIFunction

namespace tessarel::ui {

struct SentCommandLine {
    std::wstring text;
    int flag = 0;
};

// Every command line sent since the log was last cleared, in order.
std::vector<SentCommandLine>& sentCommandLines();

struct ComponentUpdate {
    std::vector<unsigned> comIds;
    int updateMode = 0;
};

// Every UpdataGJ call since the log was last cleared, in order.
std::vector<ComponentUpdate>& updatedComponents();

// Every code sendErrorMsg reported since the log was last cleared, in order.
std::vector<int>& sentErrorMessages();

} // namespace tessarel::ui
