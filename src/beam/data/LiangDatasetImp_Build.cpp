// The builds of a support object's plane-notation table: the stored notation, then every
// filler in its fixed order.
#include <system_error>

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/ReadOrOpen.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/CParms.h"
#include "common/DiagnosticTrace.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/models/LiangZZFun.h"

namespace {

// Several entry points narrow to BuildPFData, which loads the support object, makes one table row
// per span and runs the fillers over those rows. The fillers take no table argument: they work on
// m_pDataSet, so it must be set before the first of them runs. An input build skips both haunch
// steps and takes the left widths by axis; a build given handle lists also reports the beams and
// members it met. The result is 1 only when the run reaches its end.
constexpr const wchar_t* kSource = L"LiangDatasetImp_Build";
constexpr const char* kInputTraceName = "m_pInputDataSet.html";
constexpr const wchar_t* kParallelCaption = L"是否平行墙为支座,0不是 1是";
// The support kind of a wall running along the beam.
constexpr int kParallelWall = 1;

void AppendHandles(const AcDbObjectIdArray& ids, AcArray<AcDbHandle>& handles)
{
    for (int i = 0; i < ids.length(); ++i)
        handles.append(ids[i].handle());
}

} // namespace

int CLiangDatasetImp::GetPFDataFromZZ(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& relatedIds,
                                      NDataModelDataSet* table, CParms& parms, int withDJ)
{
    return BuildPFData(zzId, comId, relatedIds, table, parms, withDJ, 0, nullptr, nullptr);
}

int CLiangDatasetImp::GetPFDataFromZZOfLiangs(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& liangIds,
                                              const AcDbObjectIdArray& relatedIds, NDataModelDataSet* table,
                                              CParms& parms, int withDJ)
{
    return BuildPFData(zzId, comId, relatedIds, table, parms, withDJ, 0, nullptr, nullptr, &liangIds);
}

int CLiangDatasetImp::GetPFDataFromZZ(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& relatedIds,
                                      NDataModelDataSet* table, CParms& parms, AcArray<AcDbHandle>& mainLiangs,
                                      AcArray<AcDbHandle>& zzMembers, AcArray<AcDbHandle>& allLiangs,
                                      AcArray<AcDbPolyline*>& polys, int withDJ)
{
    // The order is fixed by BuildPFData, which fills index 0 with main beams, 1 with support
    // members and 2 with all beams.
    AcArray<AcDbHandle>* handles[3] = {&mainLiangs, &zzMembers, &allLiangs};
    return BuildPFData(zzId, comId, relatedIds, table, parms, withDJ, 0, handles, &polys);
}

int CLiangDatasetImp::GetPFDataForInput(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& relatedIds,
                                        NDataModelDataSet* table, CParms& parms, int withDJ)
{
    return BuildPFData(zzId, comId, relatedIds, table, parms, withDJ, 1, nullptr, nullptr);
}

int CLiangDatasetImp::BuildPFData(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& relatedIds,
                                  NDataModelDataSet* table, CParms& parms, int withDJ, int input,
                                  AcArray<AcDbHandle>* handles[3], AcArray<AcDbPolyline*>* polys,
                                  const AcDbObjectIdArray* liangIds)
{
    // Declared outside the try, so the document stays locked while an exception is reported too.
    AcAxDocLock lock;
    try {
        if (!LoadZZ(zzId, comId, liangIds))
            return 0;
        m_aRelatedIds = relatedIds;
        m_pDataSet = table;
        if (!table)
            return 0;
        {
            // The open that reads the spans also tells that the object is a support object.
            TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
            const CKvAcLiangZZ* zz = ReadOrOpen(zzId, open, kSource, __LINE__);
            if (!zz)
                return 0;
            // Emptied only once the object has opened as a support object; an earlier return
            // leaves the caller's rows and polylines as they were.
            table->Reset();
            if (polys) {
                // The array owns its polylines: those of a previous call are deleted here, so a
                // caller must not keep pointers to them.
                for (int i = 0; i < polys->length(); ++i)
                    delete (*polys)[i];
                polys->removeAll();
            }
            for (int i = 0; i < zz->GetKuaCount(); ++i) {
                table->InsertRow(0);
                if (!polys)
                    continue;
                auto* poly = new AcDbPolyline;
                if (const CKvAcLiangKua* kua = zz->GetKua(i))
                    kua->GetPolyKua(*poly);
                // Appended even when the span cannot be read, so that polys[i] stays the outline
                // of span i.
                polys->append(poly);
            }
        }
        // Stored cells must be in place before the fillers, because some depend on them:
        // FillKuaCMLJ, for one, replaces only automatic values.
        LiangZZFun::GetDataFrom(zzId, table);
        if (input) {
            TraceDataSetToDiagnostics(table, kInputTraceName);
        } else {
            // Conversion has to come first. FillJYData leaves the end bars empty for a haunch at
            // the start only, and a later conversion would copy the start bars into that empty
            // cell.
            ConvertOldJYData();
            FillJYData();
        }

        int startKind = 0, endKind = 0;
        if (handles) {
            // This liangIds hides the parameter of the same name, which has already served LoadZZ.
            AcDbObjectIdArray mainLiangIds, zzIds, liangIds;
            FillKuaZZInfoEx(zzId, startKind, endKind, mainLiangIds, zzIds, liangIds);
            AppendHandles(mainLiangIds, *handles[0]);
            AppendHandles(zzIds, *handles[1]);
            AppendHandles(liangIds, *handles[2]);
        } else {
            FillKuaZZInfo(zzId, startKind, endKind);
        }
        // Texts made once: a floor's builds add them for every support.
        static const CString beginParallel(L"beginParallel"), endParallel(L"endParallel"), caption(kParallelCaption);
        parms.Add(beginParallel, startKind == kParallelWall ? 1 : 0, caption, 2);
        parms.Add(endParallel, endKind == kParallelWall ? 1 : 0, caption, 2);

        FillKuaJMOfZZ();
        FillKuaBGAndKC();
        if (input)
            FillLeftWidthByAxis();
        else
            FillLeftWidth();
        FillKuaKH(1);
        FillKuaXH();
        // With handle lists the text goes in bare; otherwise a non-empty text X is stored as (X).
        FillKuaCMLJ(handles ? 0 : 1);
        if (withDJ) {
            // The stirrups are derived from the dj2 cells, so those are filled first.
            FillKuaDJ2();
            FillKuaCLJJ2();
        }
    } catch (...) {
        // Rows filled before the throw remain in the table, so a caller has to go by the result
        // and not by the table's content.
        ReportBuildError(zzId);
        return 0;
    }
    return 1;
}
