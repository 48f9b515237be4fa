/*
 * Turns the segments of chosen entities into bar entities in the working drawing. BuildSteelBars
 * gathers the segments, and BuildSteelBarOnBorder takes each through creation, the optional
 * comparison with existing bars, the append and the refresh. The concrete builders supply the
 * entity and its widths, while the class template between them and the base supplies the lookup
 * and the equality for one entity class. A new bar is a raw pointer that the builder has to delete
 * on every path that ends before a successful append.
 */
#include "slab/BuildSteelBar.h"

#include <cwchar>

#include "cad/AcDbExtents.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Layers.h"
#include "common/CommonLogic_Selection.h"
#include "common/EntBorders.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/ui/UIFunction.h"

using tessarel::suite::kernel::DrawingIndex;

namespace {

constexpr const wchar_t* kSource = L"BuildSteelBar";

// A refused entity is deleted: nothing else owns it.
template <class Bar> Bar* Owned(Bar* bar, int comId)
{
    // The concrete type is kept in the return value, so the caller can go on to the setters of its
    // own class.
    if (bar->SetComId(comId))
        return bar;
    delete bar;
    return nullptr;
}

void TakeComponentLook(CKvAcSteelBarEnt& bar, const CString& layer)
{
    // Colour index 256 is ByLayer, so the bar shows the colour of the layer set just before.
    bar.setLayer(layer.GetString(), true, false);
    bar.setColorIndex(256, true);
}

} // namespace

int CBuildSteelBar::RemoveSameSteelBars(AcArray<CKvAcSteelBarEnt*>& bars, int del)
{
    // Without an index nothing is compared: the array stays as it was and the answer is still 1.
    DrawingIndex* index = DrawingIndex::of(acdbHostApplicationServices()->workingDatabase());
    if (!index)
        return 1;
    // Runs backwards because removeAt shifts the later elements down.
    for (int i = bars.length() - 1; i >= 0; --i) {
        AcDbExtents own;
        // A bar without extents cannot be looked up, so it stays in the array as if it had no
        // equal.
        if (bars[i]->getGeomExtents(own) != Acad::eOk)
            continue;
        bool same = false;
        for (const AcDbObjectId& id : index->queryOfClass(own, BarClass())) {
            TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
            CKvAcSteelBarEnt* existing = nullptr;
            if (open.Open(existing, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                continue;
            if (IsSameSteelBar(existing, bars[i])) {
                same = true;
                break;
            }
        }
        if (!same)
            continue;
        // With del zero the pointer only leaves the array, so the caller must still hold it
        // elsewhere to delete it.
        if (del)
            delete bars[i];
        bars.removeAt(i);
    }
    return 1;
}

CBuildSteelBar::CBuildSteelBar(int comId)
    : m_comId(comId), m_comName(CommonLogic::GetComponentName(comId)), m_layer(LayerOf(comId))
{
}

int CBuildSteelBar::BuildSteelBars(AcArray<AcDbObjectId>& entities, int dropEqual)
{
    // The segments of all entities are read before the first bar is appended, so reading is over
    // when the drawing starts to change.
    std::vector<CGeBorder> segments;
    for (int i = 0; i < entities.length(); ++i) {
        const std::vector<CGeBorder> own = CommonLogic::detail::SegmentBordersOf(entities[i]);
        segments.insert(segments.end(), own.begin(), own.end());
    }
    for (const CGeBorder& segment : segments)
        BuildSteelBarOnBorder(segment, dropEqual);
    return RTNORM;
}

void CBuildSteelBar::BuildSteelBarOnBorder(const CGeBorder& segment, int dropEqual)
{
    if (segment.IsNull())
        return;
    const AcGePoint3d b = segment.GetPointBegin();
    const AcGePoint3d e = segment.GetPointEnd();
    // Only x and y are passed on: the bar is laid out in plan and the segment's elevation is
    // dropped.
    CKvAcSteelBarEnt* bar = CreateSteelBar(AcGePoint2d(b.x, b.y), AcGePoint2d(e.x, e.y), segment.GetBulge());
    if (!bar)
        return;
    if (dropEqual) {
        AcArray<CKvAcSteelBarEnt*> made;
        made.append(bar);
        RemoveSameSteelBars(made, 1);
        // An empty array means that bar has been deleted, so the pointer must not be used after
        // this point.
        if (made.isEmpty())
            return;
    }
    AcDbObjectId id;
    // The drawing did not take the bar, so it is deleted here. The caller's loop goes on, and each
    // failed segment shows its own message.
    if (SLPubFun::AppendToDb(bar, id, acdbHostApplicationServices()->workingDatabase()) != 1) {
        delete bar;
        UIFunction::KVMessageBox(L"保存实体到DWG文件失败！", L"", 0);
        return;
    }
    AcDbObjectIdArray ids;
    ids.append(id);
    if (CGjOp* op = SLPubFun::GetGJOpSuitable(id))
        op->UpDateFromDb(ids, 1);
}

CString CBuildSteelBar::LayerOf(int comId)
{
    // The name is set beforehand and tested again afterwards, which covers both a call that writes
    // nothing and one that writes an empty name.
    CString layer = L"0";
    CommonLogic::GetComTypeRebarLayer(comId, layer);
    return layer.IsEmpty() ? CString(L"0") : layer;
}

double CBuildSteelBar::ReadWidth(int comId, const wchar_t* key, CString& text)
{
    // The text is both default and result: if the call leaves it alone, the caller's default is
    // converted. wcstod gives 0 for text that does not begin with a number.
    CComponentsContainer::GetComAttribute(comId, key, text);
    return std::wcstod(text.GetString(), nullptr);
}

template <class Bar>
CBuildSteelBarOf<Bar>::CBuildSteelBarOf(int comId, const wchar_t* typeName)
    : CBuildSteelBar(comId), m_typeName(typeName)
{
}

template <class Bar> int CBuildSteelBarOf<Bar>::GetExistSteelBars(AcArray<AcDbObjectId>& ids)
{
    AcDbObjectIdArray found;
    // ids is written only when something was found; otherwise the caller's array keeps its
    // content.
    if (!CommonLogic::SelectAllByEntType(m_typeName, found) || found.isEmpty())
        return 0;
    ids = found;
    return 1;
}

template <class Bar>
int CBuildSteelBarOf<Bar>::IsSameSteelBar(const CKvAcSteelBarEnt* existing, const CKvAcSteelBarEnt* created)
{
    // The cast gives null for an entity of another class, which then counts as different.
    const Bar* a = Bar::cast(existing);
    const Bar* b = Bar::cast(created);
    return a && b && *a == *b ? 1 : 0;
}

template <class Bar> const AcRxClass* CBuildSteelBarOf<Bar>::BarClass() const { return Bar::desc(); }

// The member bodies are in this source file, so a builder for a further entity class needs its own
// instantiation here to link.
template class CBuildSteelBarOf<CKvAcZZSteel>;
template class CBuildSteelBarOf<CKvAcFloorBoard>;

CBuildZZJ::CBuildZZJ(int comId) : CBuildSteelBarOf(comId, CKvAcZZSteel::GetFilterNameForZZSteel())
{
    // Both reads share this text. If the right width's attribute leaves it untouched, the right
    // width repeats the left one and not 1000.
    CString text = L"1000.0";
    m_leftWidth = ReadWidth(comId, CKvAcZZSteel::LEFTWIDTHKEY, text);
    m_rightWidth = ReadWidth(comId, CKvAcZZSteel::RIGHTWIDTHKEY, text);
}

CKvAcSteelBarEnt* CBuildZZJ::CreateSteelBar(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge)
{
    // A component that is refused ends here with null, the entity already deleted.
    CKvAcZZSteel* bar = Owned(new CKvAcZZSteel, m_comId);
    if (!bar)
        return nullptr;
    bar->SetInfo(begin, end, bulge, m_leftWidth, m_rightWidth, m_comName);
    TakeComponentLook(*bar, m_layer);
    bar->SetDesc(CommonLogic::GetComponentBz(m_comId));
    return bar;
}

CBuildLCBD::CBuildLCBD(int comId, int alignment)
    : CBuildSteelBarOf(comId, CKvAcFloorBoard::KVDBFLOORBOARD), m_alignment(alignment)
{
    CString text = L"3000.0";
    m_width = ReadWidth(comId, CKvAcFloorBoard::BDWIDTHKEY, text);
}

CKvAcSteelBarEnt* CBuildLCBD::CreateSteelBar(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge)
{
    // A bulge of 0 is a straight segment. The tolerance lets through a nearly flat arc: with a
    // chord of 6000, a bulge of 0.0001 rises 6000 / 2 * 0.0001 = 0.3. The test comes before the
    // entity is made, so nothing has to be deleted.
    if (bulge > 0.0001 || bulge < -0.0001)
        return nullptr;
    CKvAcFloorBoard* band =
        Owned(new CKvAcFloorBoard(begin, end, bulge, m_alignment, m_width, m_comName), m_comId);
    if (!band)
        return nullptr;
    TakeComponentLook(*band, m_layer);
    band->InitTextPosition(100.0);
    return band;
}
