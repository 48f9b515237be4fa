// Haunch columns of the plane-notation table: older single-valued entries made two-ended, then
// the haunch records of the beams at each span end, start value "|" end value.
#include "beam/commands/JiaYeCommParms.h"
#include "beam/data/FieldColumn.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "mfc/Arrays.h"
#include "common/CommonLogic_Objects.h"
#include "beam/data/ReadOrOpen.h"
#include "common/KvAcDbOpenAction.h"
#include "cad/AcDbPolyline.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "win32/Crt.h"

namespace {

// Haunch cells are settled in two passes over m_pDataSet, and both do nothing without a table.
// ConvertOldJYData rewrites stored rows in place, giving a single value to both span ends.
// FillJYData then collects the distinct beams under the spans, reads each beam's haunch records
// and lets FindJYAtEnd match them to the begin and end point of each span. What it finds for the
// two ends is joined into the row's cells through kFaceKeys; a span with no match keeps its stored
// or converted cells.
constexpr const wchar_t* kSource = L"LiangDatasetImp_JiaYe";
// A span end this close to a column's outline is at that column.
constexpr double kAtColumnTol = 10.0;
// The span width of a span that cannot be read.
constexpr double kDefaultWidth = 250.0;

// Even marks 2, 4 and 6 belong to a span's start, odd marks 1, 3 and 5 to its end. A mark outside
// 1 to 6 fits neither test, so FindJYAtEnd passes over it.
bool IsStartMark(int mark)
{
    return mark == 2 || mark == 4 || mark == 6;
}

bool IsEndMark(int mark)
{
    return mark == 1 || mark == 3 || mark == 5;
}

CString Len(double v)
{
    return kvcommon::SimpleStr(v, 3);
}

CString Int(int v)
{
    return kvcommon::CStr(v);
}

// The columns of one haunch face.
struct JYFaceKeys {
    const wchar_t* type;
    const wchar_t* side;
    const wchar_t* length;
    const wchar_t* width;
    const wchar_t* height;
    // Unlike the other values, the bars of the two ends are not joined in one cell but have a
    // column each.
    const wchar_t* startBars;
    const wchar_t* endBars;
};
// Indexed by face number, in step with JYAtEnd::faces; the initialisers must follow the field
// order of JYFaceKeys.
constexpr JYFaceKeys kFaceKeys[2] = {
    {LiangPFKey::jytype, LiangPFKey::jyside, LiangPFKey::yc, LiangPFKey::yk, LiangPFKey::yg, LiangPFKey::jygj,
     LiangPFKey::jygj2},
    {LiangPFKey::jytype2, LiangPFKey::jyside2, LiangPFKey::yc2, LiangPFKey::yk2, LiangPFKey::yg2, LiangPFKey::jygj3,
     LiangPFKey::jygj4},
};

// start "|" end, each part only when its end has it.
CString TwoEnded(bool atStart, const CString& start, bool atEnd, const CString& end)
{
    // A start value of 300 alone gives "300|", an end value of 300 alone "|300". The separator is
    // written even for a missing end, which is how a cell is recognised as two-ended.
    return (atStart ? start : CString()) + L"|" + (atEnd ? end : CString());
}

} // namespace

void CLiangDatasetImp::ConvertOldJYData()
{
    if (!m_pDataSet)
        return;
    static FieldColumn ycCol(LiangPFKey::yc), ygCol(LiangPFKey::yg), jygjCol(LiangPFKey::jygj);
    for (int r = 1; r <= m_pDataSet->GetRowCount(); ++r) {
        // A row without a haunch length has nothing to convert: its span is not read, nor are
        // its texts copied.
        if (_wtof(m_pDataSet->GetAsStringRef(ycCol.Of(*m_pDataSet), r).GetString()) <= 1.0)
            continue;
        CString yc = m_pDataSet->GetAsString(ycCol.Of(*m_pDataSet), r);
        CString yg = m_pDataSet->GetAsString(ygCol.Of(*m_pDataSet), r);
        CString jygj = m_pDataSet->GetAsString(jygjCol.Of(*m_pDataSet), r);
        // Stays at the default when the support object does not open or has no span at this row;
        // rows count from 1, spans from 0.
        double width = kDefaultWidth;
        {
            TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
            CKvAcLiangZZ* zz = nullptr;
            if (open.Open(zz, m_zzId, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk)
                if (const CKvAcLiangKua* kua = zz->GetKua(r - 1))
                    width = kua->GetWidth();
        }
        CString w = kvcommon::CStr(width);
        if (yc.Find(L'|') < 0) {
            // A single "300" becomes "300|300", and the span width is doubled along with it so
            // that both cells describe two ends.
            yc = yc + L"|" + yc;
            w = w + L"|" + w;
        }
        if (yg.Find(L'|') < 0)
            yg = yg + L"|" + yg;
        // Only what is still single-valued is converted: a row already two-ended keeps its
        // width, type and end bars.
        if (jygj.Find(L'|') < 0) {
            // End bars already stored win over the copy of the single value.
            if (m_pDataSet->GetAsString(LiangPFKey::jygj2, r).IsEmpty())
                m_pDataSet->SetAsString(LiangPFKey::jygj2, r, jygj);
        } else {
            // Bars stored as "A|B" are taken apart, A staying in jygj and B replacing the content
            // of jygj2.
            CStringArray parts;
            kvcommon::Split(jygj, L"|", parts);
            jygj = parts.GetSize() > 0 ? parts[0] : CString();
            m_pDataSet->SetAsString(LiangPFKey::jygj2, r, parts.GetSize() > 1 ? parts[1] : CString());
        }
        m_pDataSet->SetAsString(LiangPFKey::yc, r, yc);
        m_pDataSet->SetAsString(LiangPFKey::yg, r, yg);
        m_pDataSet->SetAsString(LiangPFKey::jygj, r, jygj);
        if (m_pDataSet->GetAsString(LiangPFKey::yk, r).Find(L'|') < 0)
            m_pDataSet->SetAsString(LiangPFKey::yk, r, w);
        // Type 0 at both ends, the same value FindJYAtEnd gives to marks 1 and 2.
        if (m_pDataSet->GetAsString(LiangPFKey::jytype, r).Find(L'|') < 0)
            m_pDataSet->SetAsString(LiangPFKey::jytype, r, L"0|0");
    }
}

// Takes the first record whose column outline lies at pt and copies up to two of its faces for the
// wanted end into out. The first face's found flag is written only on a hit, so out must come in
// with that flag at 0, as callers also read it after a result of 0.
int CLiangDatasetImp::FindJYAtEnd(const KvArray<CJiaYeCommByZhu*>& records, AcDbDatabase* db, const AcGePoint3d& pt,
                                  int atStart, JYAtEnd& out)
{
    out.faces[1].found = 0;
    const CJiaYeCommByZhu* match = nullptr;
    for (INT_PTR i = 0; i < records.GetSize() && !match; ++i) {
        AcDbObjectId columnId;
        // Records name their column by handle, which has meaning only within the beam's own
        // database, hence db.
        if (!records[i] || !KvFun::cad::Handle2Id(records[i]->GetZhuHandle(), columnId, db))
            continue;
        AcDbPolyline outline;
        if (!CommonLogic::IsObjectKindOf(columnId, CKvAcPole::desc()) || !SLPubFun::GetBound(columnId, outline))
            continue;
        if (CKVGeoOpr::IsPtOut(pt, outline, kAtColumnTol) == 0)
            match = records[i];
    }
    if (!match)
        return 0;
    CArray<CJiaYeCommParm*> parms;
    match->GetJiaYeCommAry(parms);
    int taken = 0;
    // Faces fill in the order of the list, and once two are taken further ones are ignored.
    for (INT_PTR i = 0; i < parms.GetSize() && taken < 2; ++i) {
        const CJiaYeCommParm& p = *parms[i];
        const int mark = p.GetJiaYeCommMark();
        if (atStart ? !IsStartMark(mark) : !IsEndMark(mark))
            continue;
        // Marks 1 and 2 give type 0, marks 3 to 6 type 1. There is one type per end, so with two
        // faces the second one taken decides it for both.
        out.type = mark == 1 || mark == 2 ? 0 : 1;
        JYFace& face = out.faces[taken];
        face.found = 1;
        face.side = p.GetJiaYeCommSide();
        face.length = p.GetJiaYeCommL();
        face.width = p.GetJiaYeCommW();
        face.height = p.GetJiaYeCommH();
        face.bars = p.GetJiaYeGJ();
        ++taken;
    }
    // The values have been copied into out by now; no return may be put between fetching the list
    // and this call, or its items would leak.
    FreeJiaYeCommParms(parms);
    return out.faces[0].found;
}

void CLiangDatasetImp::FillJYData()
{
    if (!m_pDataSet)
        return;
    AcDbObjectIdArray liangIds;
    for (const auto& group : m_aKuaGroups)
        liangIds.append(group->GetLiangIds());
    // Several spans can rest on one beam; without this its records would be read and written once
    // per span.
    KvFun::ent::RemoveSameObjs(liangIds);
    for (int i = 0; i < liangIds.length(); ++i) {
        KvArray<CJiaYeCommByZhu*> records;
        AcDbDatabase* db = nullptr;
        {
            TKvAcDbOpenAcTion<CKvAcLiang> open;
            const CKvAcLiang* liang = ReadOrOpen(liangIds[i], open, kSource, __LINE__);
            if (!liang)
                return;
            liang->GetJYRecord(records);
            // Taken while the beam is still open; the records are used after it has closed and are
            // freed at the end of this pass.
            db = liang->database();
        }
        for (const auto& group : m_aKuaGroups) {
            JYAtEnd s, e;
            FindJYAtEnd(records, db, group->GetBeginPoint(), 1, s);
            FindJYAtEnd(records, db, group->GetEndPoint(), 0, e);
            // Leaves the row as it stands when neither end has a haunch in this beam's records.
            if (!s.faces[0].found && !e.faces[0].found)
                continue;
            const int row = group->m_nKuaIndex + 1;
            auto put = [&](const wchar_t* key, const CString& value) { m_pDataSet->SetAsString(key, row, value); };
            // Both ends' haunch of one face, in that face's columns; the type is each end's.
            auto putFace = [&](int f) {
                const JYFaceKeys& keys = kFaceKeys[f];
                const JYFace& sf = s.faces[f];
                const JYFace& ef = e.faces[f];
                const bool a = sf.found != 0, b = ef.found != 0;
                // With a haunch at the start only, of type 1 and length 300, the type cell reads
                // "1|", the length cell "300|", and the end bars are cleared.
                put(keys.type, TwoEnded(a, Int(s.type), b, Int(e.type)));
                put(keys.side, TwoEnded(a, Int(sf.side), b, Int(ef.side)));
                put(keys.length, TwoEnded(a, Len(sf.length), b, Len(ef.length)));
                put(keys.width, TwoEnded(a, Len(sf.width), b, Len(ef.width)));
                put(keys.height, TwoEnded(a, Len(sf.height), b, Len(ef.height)));
                put(keys.startBars, a ? sf.bars : CString());
                put(keys.endBars, b ? ef.bars : CString());
            };
            putFace(0);
            // Tells for each end whether it has a second face: "1|0" means the start has one and
            // the end has not.
            put(LiangPFKey::jytwoside, Int(s.faces[1].found) + L"|" + Int(e.faces[1].found));
            if (!s.faces[1].found && !e.faces[1].found)
                continue;
            putFace(1);
        }
        // The records belong to this method. The continues above only move on to the next span, so
        // this is reached for each beam whose records were read.
        for (INT_PTR k = 0; k < records.GetSize(); ++k)
            delete records[k];
    }
}
