// The hand-off of a beam table recognised in a drawing: each beam's top elevation and floor
// text complete each other, the one missing taken from the floors of the other.
#include "tables/TableRge.h"

#include "mfc/Arrays.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvRegOpr.h"
#include "suite/calc/FloorCC.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/project/CSLComponentManager.h"
#include "tables/DlgTable_LianLiang.h"
#include "tables/GridCtrlForLianLiangTable.h"
#include "tables/ScheduleValueParsers.h"
#include "tables/SharedFloorCC.h"
#include "tables/TableRge_HandOff.h"
#include "win32/Crt.h"

namespace {

// Outcome of placeOf for one beam. A showId of 0 is the starting value and remains when no storey
// is found.
struct BeamPlace {
    CString top;     // m, one value or two joined by "~"
    CString floors;  // a floor's name, a storey number or two joined by "~"
    int showId = 0;
};

// Takes a storey code, which is ten times the storey number. When the code has no floor, mm keeps
// its 0.0 and the result is the text for zero height.
CString floorTopOfStorey(const CFloorCC& floorCC, int code)
{
    int floorId = 0;
    double mm = 0.0;
    if (floorCC.GetFloorId(code, floorId))
        CProjectFloorOpr::GetFloorTopBg(floorId, mm);
    return kvcommon::ConvertMmToMStr(mm);
}

// Turns storey codes back into storey numbers by integer division: codes 30 and 50 give "3~5".
CString storeyRange(int first, int last)
{
    CString text;
    text.Format(L"%d~%d", first / 10, last / 10);
    return text;
}

// Works through the cases in order: both texts missing, only a storey number, only a storey range,
// both present, only an elevation. Each later branch relies on the earlier ones having failed, so
// their order matters.
BeamPlace placeOf(const CFloorCC& floorCC, const CString& elevation, const CString& floorText)
{
    using TableRge::FloorNameOfStorey;
    using TableRge::ShowIdOfStorey;
    BeamPlace place{elevation, floorText, 0};
    // With nothing to go on, the beam is put on the current floor, which supplies the name, the
    // top and the show id.
    if (elevation.IsEmpty() && floorText.IsEmpty()) {
        const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
        CProjectFloorOpr::GetFloorLCMC(floorId, place.floors);
        double mm = 0.0;
        CProjectFloorOpr::GetFloorTopBg(floorId, mm);
        place.top = kvcommon::ConvertMmToMStr(mm);
        CProjectFloorOpr::GetFloorShowId(floorId, place.showId);
    } else if (elevation.IsEmpty() && kvcommon::IsNumeric(floorText)) {
        // Storey 3 becomes code 30, the form in which CFloorCC is asked for storeys.
        const int code = _wtoi(floorText) * 10;
        double bottom = 0.0, top = 0.0;
        floorCC.GetCCBG(code, bottom, top);
        place.top = kvcommon::ConvertMmToMStr(top);
        place.showId = ShowIdOfStorey(floorCC, code);
    } else if (elevation.IsEmpty()) {
        double low = 0.0, high = 0.0;
        AcArray<int> codes;
        CString firstTop = kvcommon::ConvertMmToMStr(0.0), lastTop = firstTop;
        int firstCode = 0;
        // Only the return value counts here; low and high are not read afterwards. A text that
        // fails the rule leaves codes empty.
        if (TableRge::ReadRangeRule(floorText, low, high))
            SplitFloorText(floorCC, floorText, codes);
        if (codes.length() > 0) {
            firstCode = codes[0];
            firstTop = floorTopOfStorey(floorCC, codes[0]);
            lastTop = floorTopOfStorey(floorCC, codes[codes.length() - 1]);
        }
        // The range runs from the top of the first storey to the top of the last. With no codes,
        // both ends are the text for 0 mm and the show id is looked up for code 0.
        place.top = firstTop + L"~" + lastTop;
        place.showId = ShowIdOfStorey(floorCC, firstCode);
    } else if (!floorText.IsEmpty()) {
        // Both texts are kept as they came. _wtoi stops at the first non-digit, so "3~5" gives 3
        // and the show id is that of storey code 30.
        place.showId = ShowIdOfStorey(floorCC, _wtoi(floorText) * 10);
    } else {
        // The storeys at the beam's top: a single height names the first of them.
        const bool single = kvcommon::IsNumeric(elevation);
        double low = 0.0, high = 0.0;
        if (single)
            low = high = _wtof(elevation);
        else
            TableRge::ReadRangeRule(elevation, low, high);
        int first = 0, last = 0;
        // A top beside every storey names no floor: the floor text stays empty for the user.
        if (!floorCC.GetInsectCC(kvcommon::ConvertMToMm(low), kvcommon::ConvertMToMm(high), first, last))
            return place;
        // A single height takes the first storey's name even if last differs. A range within one
        // storey also gets a name, while codes 30 to 50 give "3~5".
        place.floors = single || first == last ? FloorNameOfStorey(floorCC, first) : storeyRange(first, last);
        place.showId = ShowIdOfStorey(floorCC, first);
    }
    return place;
}

} // namespace

namespace TableRge {

int SaveData2LianLiangTable(const std::vector<LianLiangTableInfo*>& rows, int bAppent)
{
    // Storeys are read afresh: the table may name floors added since the table was last loaded.
    ReleaseSharedFloorCC();
    using T = CKvLianLiangTable;
    // The reference must be fetched after the release above, and the callback uses it for every
    // row, so the shared object has to stay alive until the load returns.
    const CFloorCC& floorCC = *GetSharedFloorCC();
    // The second callback sets type 111 on the dialog and reports false when SetLiangType returns
    // 0.
    return LoadRecognisedRows<CKvLianLiangTable, CGridCtrlForLianLiangTable, CDlgTable_LianLiang>(
        L"SaveData2LianLiangTable", rows, bAppent,
        [&](CKvLianLiangTable& table, const LianLiangTableInfo* from) {
            CString elevation = PlainRangeText(from->strTBG);
            CKvRegDataContainer items;
            // A text that is neither a number nor an elevation range is emptied, so placeOf treats
            // it as missing and derives it from the floor text.
            if (!kvcommon::IsNumeric(elevation) &&
                !CKvRegOpr::CheckValue(CKvRegOpr::RULE_ELEVATION_RANGE, elevation, items))
                elevation.Empty();
            CString floorText = PlainFloorText(from->strLCBH);
            CStringArray parts;
            // The same filter for floors: a text that is neither a number nor digits joined by "~"
            // counts as missing.
            if (!kvcommon::IsNumeric(floorText) && !CKvRegOpr::getValue(L"\\d+[~]\\d+", floorText, parts))
                floorText.Empty();
            const BeamPlace place = placeOf(floorCC, elevation, floorText);

            // The row is inserted directly, since the floor cells come from placeOf and not from a
            // floor record.
            const int r = table.InsertRow(0);
            CString section;
            ExtractSizeText(from->strJMCC, section, 1);
            table.SetAsString(T::LIANGNAME, r, from->strName);
            table.SetAsString(T::JMCC, r, section);
            table.SetAsString(T::SBZJ, r, from->strSBZJ);
            table.SetAsString(T::XBZJ, r, from->strXBZJ);
            table.SetAsString(T::YJ, r, CalcLiangGJ_YJ(from->strYJ));
            table.SetAsString(T::KJ, r, from->strKJ);
            // The floor cells of a beam row are addressed through the field names of CKvZhuTable.
            table.SetAsString(CKvZhuTable::TBG, r, place.top);
            table.SetAsString(CKvZhuTable::LCBH, r, place.floors);
            table.SetAsString(CKvZhuTable::FLOORSHOWID, r, kvcommon::CStr(place.showId));
            table.SetAsString(CKvZhuTable::ISJZBZ, r, L"0");
        },
        [](CDlgTable_LianLiang& dialog) { return dialog.SetLiangType(111) != 0; });
}

} // namespace TableRge
