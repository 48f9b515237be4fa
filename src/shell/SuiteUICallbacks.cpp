#include "shell/SuiteUICallbacks.h"

#include "common/CurTransactionManager.h"
#include "tools/CsPlineJig.h"
#include "tools/CsSteelPline.h"
#include "tools/DrawingScale.h"

#include "cad/AcDbLine.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcTransactionManager.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedSelection.h"
#include "cad/AcedView.h"
#include "cad/AdsRb.h"
#include "mfc/Arrays.h"
#include "mfc/CMemFile.h"
#include "mfc/CWnd.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/arxbase/KvDisplayTools.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/BorderBreaker.h"
#include "suite/geometry/GeBorder.h"
#include "suite/project/CAccessProject_CustomizeSteelDiagramTable.h"
#include "suite/ui/OwnDrawVector.h"

#include <memory>

namespace {

// The segment names L01, L02, ..., the formula of them joined by "+" (appended to formula) and
// one parameter row per segment with its rounded length.
void fillShapeParameters(const CArray<CGeBorder>& borders, CStringArray& names, CString& formula,
                         NDataModelDataSet* parameters)
{
    const int count = static_cast<int>(borders.GetSize());
    for (int i = 0; i < count; ++i) {
        CString length, name;
        length.Format(L"%.0lf", borders[i].GetLength());
        name.Format(L"L%02d", i + 1);
        names.Add(name);
        formula += name;
        if (i + 1 < count)
            formula += L"+";
        const int row = parameters->InsertRow(0);
        parameters->SetAsString(CSysSteelDiagram_ParamsTable::CFieldInfo::parmName, row, name);
        parameters->SetAsString(CSysSteelDiagram_ParamsTable::CFieldInfo::ParmValue, row, length);
    }
}

void repaint()
{
    if (AcTransactionManager* transactions = GetCurTransactionManager())
        transactions->flushGraphics();
    acedUpdateDisplay();
}

// The selection filter of a pick-up mode; false for a mode that selects nothing. Mode 3 has no
// filter (null).
bool pickUpFilter(int mode, double minWidth, double maxWidth, resbuf*& filter)
{
    filter = nullptr;
    switch (mode) {
    case 1:
        filter = acutBuildList(-4, L"<or", -4, L"<and", RTDXF0, L"LWPOLYLINE", -4, L">=", 43, minWidth, RTDXF0,
                               L"LWPOLYLINE", -4, L"<=", 43, maxWidth, -4, L"and>", -4, L"<and", RTDXF0, L"KVCSSTEEL",
                               -4, L"and>", -4, L"or>", 0);
        return true;
    case 2:
        filter = acutBuildList(RTDXF0, L"LINE", 0);
        return true;
    case 3:
        return true;
    default:
        return false;
    }
}

} // namespace

CWnd* MainWndCallback() { return CWnd::FromHandle(adsw_acadMainWnd()); }

void ZoomCallback()
{
    CHideKVOsnap hideSnap;
    ScaleDrawingByDistance();
    repaint();
}

int DrawFreeCallback(CMemFile* image, CString& formula, NDataModelDataSet*& parameters)
{
    KvCls::cad::CDocLock lock;
    // The template only guides the jig, which appends its own copy: it goes on every way out.
    auto bar = std::make_unique<CCsSteelPline>();
    KvLayer::SetLayer(bar.get(), L"cssteel", 20);

    CCsPlineJig jig;
    jig.SetEnt(bar.get());
    if (RunSteelPlineJig(jig) != 0)
        return 0;

    AcDbObjectId id;
    if (!jig.GetResultId(id))
        return 0;
    CArray<CGeBorder> borders;
    KvFun::GetBorderFrom(id, borders);
    AcDbEntity* drawn = nullptr;
    if (acdbOpenAcDbEntity(drawn, id, AcDb::kForRead) != Acad::eOk)
        return 0;

    parameters = CAccessProject_CustomizeSteelDiagramTable().GetSteelParamDataSet();
    CStringArray names;
    fillShapeParameters(borders, names, formula, parameters);
    const CVectorViewParm_Parms view;
    COwnDrawVector::BuildCsSteelVector(&view, AcDbPolyline::cast(drawn), names, CStringArray(), image);
    drawn->close();

    bar.reset();
    repaint();
    return 1;
}

int PickUpCallback(int mode, double minWidth, double maxWidth, CArray<CMemFile*, CMemFile*&>& images,
                   CStringArray& formulas, CArray<NDataModelDataSet*, NDataModelDataSet*&>& parameterSets,
                   CArray<double, double&>& lineLengths)
{
    KvCls::cad::CDocLock lock;
    CKvLayerManager layers;
    CArray<int> componentTypes;
    componentTypes.Add(1001);
    layers.LayersOperate(componentTypes, 0);

    resbuf* filter = nullptr;
    if (!pickUpFilter(mode, minWidth, maxWidth, filter))
        return 0;
    ads_name selection = {0, 0};
    const int status = acedSSGet(nullptr, nullptr, nullptr, filter, selection);
    acutRelRb(filter);
    if (status != RTNORM)
        return 0;
    AcDbObjectIdArray selected;
    KvFun::cad::ChangeSS2ID(selection, selected);
    acedSSFree(selection);

    AcDbObjectIdArray shapes;
    for (int i = 0; i < selected.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, selected[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (auto* line = AcDbLine::cast(entity)) {
            double length = line->startPoint().distanceTo(line->endPoint());
            lineLengths.Add(length);
        } else {
            shapes.append(selected[i]);
        }
        entity->close();
    }
    if (shapes.isEmpty() && lineLengths.GetSize() == 0)
        return 0;

    for (int i = 0; i < shapes.length(); ++i) {
        CLineBreaker breaker;
        breaker.AppendId(shapes[i]);
        CArray<CGeBorder> borders;
        if (breaker.BreakAll(borders) < 1)
            continue;
        NDataModelDataSet* parameters = CAccessProject_CustomizeSteelDiagramTable().GetSteelParamDataSet();
        CStringArray names;
        CString formula;
        fillShapeParameters(borders, names, formula, parameters);
        formulas.Add(formula);
        parameterSets.Add(parameters);
        // The shape's picture follows its chain of segments, open or closed as it was drawn.
        AcDbPolyline outline;
        AreaOpr::GetPlFromBorder(borders, outline);
        auto* picture = new CMemFile(1024);
        const CVectorViewParm_Parms view;
        COwnDrawVector::BuildCsSteelVector(&view, &outline, names, CStringArray(), picture);
        images.Add(picture);
    }
    return 1;
}
