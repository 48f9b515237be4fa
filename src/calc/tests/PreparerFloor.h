#pragma once
// A floor to prepare calculation parameters on: the elevation floor with a third floor whose
// drawing is the test's database, shown as an open document (or saved to its file when a test
// asks), and a preparer whose protected steps the tests can call.
#include <filesystem>
#include <string>
#include <vector>

#include "ElevationFloor.h"
#include "cad/AcApDocManager.h"
#include "cad/AcedCommandLine.h"
#include "cad/DocumentHost.h"
#include "calc/CalParmPreparer.h"
#include "common/NotBuilt.h"
#include "mfc/Arrays.h"
#include "suite/calc/EntParmFun.h"
#include "suite/calc/KvEntParm.h"

// The preparer with its steps and lists open to the tests.
class PreparerProbe : public CCalParmPreparer {
public:
    using CCalParmPreparer::AnalyseTypeModify;
    using CCalParmPreparer::BuildAxisPos;
    using CCalParmPreparer::BuildAxisPosJoined;
    using CCalParmPreparer::CreateCalParm_GJ;
    using CCalParmPreparer::GetAxisInfoFromExData;
    using CCalParmPreparer::GetZZAxisInfoFromExData;
    using CCalParmPreparer::InitRuleId;
    using CCalParmPreparer::SetAxisInfoToExData;
    using CCalParmPreparer::SetSgdInfo_Gj;
    using CCalParmPreparer::SetSgdInfo_SL;
    using CCalParmPreparer::m_jsgzManager;
    using CCalParmPreparer::m_ruleIdMap;
    using CCalParmPreparer::AppendAttachObj;
    using CCalParmPreparer::BuildGTRelation;
    using CCalParmPreparer::CreateError;
    using CCalParmPreparer::LogError;
    using CCalParmPreparer::GetBound_CT;
    using CCalParmPreparer::GetCTjZoomDist;
    using CCalParmPreparer::GetLineJoined;
    using CCalParmPreparer::GetWallAndLLJoined;
    using CCalParmPreparer::InitFromDb;
    using CCalParmPreparer::PreTreat;
    using CCalParmPreparer::RemoveZero;
    using CCalParmPreparer::m_axisLineIds;
    using CCalParmPreparer::m_banIds;
    using CCalParmPreparer::m_boundMap;
    using CCalParmPreparer::m_calIds;
    using CCalParmPreparer::m_floorIds;
    using CCalParmPreparer::m_lineJoined;
    using CCalParmPreparer::m_subEntIds;
    using CCalParmPreparer::m_typeModifyMap;
    using CCalParmPreparer::m_wqwbxIds;
};

class PreparerFloor : public ElevationFloor {
protected:
    void SetUp() override
    {
        ElevationFloor::SetUp();
        tessarel::suite::FloorRecord record = floorRecord(L"计算层", 3, 6000);
        record.drawing = L"calc.dwg";
        calcFloor = project->addFloor(record);
        floorId = calcFloor;
        drawingPath = projectFolder / "calc.dwg";
        document = tessarel::cad::openDocument(database.get(), drawingPath.wstring());
        tessarel::cad::clearEditorRecords();
        tessarel::resetNotBuiltReports();
    }
    void TearDown() override
    {
        closeDocument();
        ElevationFloor::TearDown();
    }
    void closeDocument()
    {
        if (document)
            tessarel::cad::closeDocument(document);
        document = nullptr;
    }

    // What the host gets: per item the handles of its parameters; the items are deleted.
    static std::vector<std::vector<AcDbHandle>> take(CArray<const CCalParmJoined*>& joined)
    {
        std::vector<std::vector<AcDbHandle>> handles;
        for (INT_PTR i = 0; i < joined.GetSize(); ++i) {
            KvArray<const CKvEntParm*> parms;
            joined[i]->GetUnionArray(parms);
            handles.emplace_back();
            for (INT_PTR k = 0; k < parms.GetSize(); ++k)
                handles.back().push_back(parms[k]->GetHandle());
        }
        EntParmFun::DeleteJoined(joined);
        return handles;
    }
    static void deleteErrors(CArray<CCalError*>& errors)
    {
        for (INT_PTR i = 0; i < errors.GetSize(); ++i)
            delete errors[i];
        errors.RemoveAll();
    }
    // A member drawn as an area of the given outline.
    template <class T>
    AcDbObjectId areaMember(int comId, const std::vector<AcGePoint3d>& outline)
    {
        return place<T>(comId, nullptr, [&](T& member) { member.SetPoly(*polyline(outline, true)); });
    }
    static std::vector<AcGePoint3d> rect(double x, double y, double w, double h)
    {
        return {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
    }

    int calcFloor = 0;
    std::filesystem::path drawingPath;
    AcApDocument* document = nullptr;
};
