/*
 * Runs the component, rebar layer, floor, support and beam kind helpers against a real drawing and
 * a fresh project. The fixture adds one floor and two components, of types 101 and 104, and each
 * test then adds the layer settings, support objects or beams it needs. Answers are checked
 * directly, and layer changes are read back from the drawing's layer table, so a helper that
 * answers well but leaves the drawing wrong still fails.
 */
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Floor.h"
#include "common/CommonLogic_Layers.h"

#include "CommonLogicDrawing.h"
#include "TestBeamOp.h"

#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLine.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeBorder.h"

using namespace CommonLogic;

namespace {

class CommonLogicComponents : public CommonLogicDrawing {
protected:
    void SetUp() override
    {
        // The base set-up must come first: it makes the project that the next lines add to.
        CommonLogicDrawing::SetUp();
        // The floor test reads these values back: 3300 as the height, 3600 as an elevation of 3.6
        // and 5 as the show id.
        floorId = project->addFloor({0, L"第2层", 2, 3300, 3600, 5, 2, L"F2.dwg"});
        // The second value is the component's type. The beam kind test relies on 101 and 104 being
        // told apart through it.
        beamCom = project->addComponent({0, 101, floorId, L"KL1", L"框架梁 KL1"});
        foundationBeamCom = project->addComponent({0, 104, floorId, L"JL1", L""});
    }

    // Holds copies, so the layer record can be closed before a test compares anything. For a
    // missing layer the defaults stay: colour -1 and an empty linetype.
    struct LayerFacts {
        bool exists = false;
        int colorIndex = -1;
        std::wstring linetype;
    };
    LayerFacts layer(const wchar_t* name)
    {
        LayerFacts facts;
        AcDbLayerTable* table = nullptr;
        // EXPECT instead of ASSERT, because a fatal assertion returns without a value and so
        // cannot be used in a function that returns LayerFacts.
        EXPECT_EQ(Acad::eOk, database->getLayerTable(table, AcDb::kForRead));
        AcDbLayerTableRecord* record = nullptr;
        if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
            facts.exists = true;
            facts.colorIndex = record->color().colorIndex();
            AcDbSymbolTableRecord* linetype = nullptr;
            // The layer record holds its linetype only as an object id, so the name takes a second
            // open.
            if (acdbOpenObject(linetype, record->linetypeObjectId(), AcDb::kForRead) == Acad::eOk) {
                const ACHAR* text = nullptr;
                linetype->getName(text);
                // Copied before the close, so nothing relies on the pointer once the record is
                // closed.
                facts.linetype = text ? text : L"";
                linetype->close();
            }
            // Every open needs its close: a record left open for reading would make the next open
            // for writing fail, in a helper or in setLayerColor.
            record->close();
        }
        table->close();
        return facts;
    }

    // An ASSERT that fails in here ends only this function; the calling test goes on with the old
    // colour.
    void setLayerColor(const wchar_t* name, int colorIndex)
    {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(Acad::eOk, database->getLayerTable(table, AcDb::kForRead));
        AcDbLayerTableRecord* record = nullptr;
        // Only the record is opened for writing; the table itself does not change.
        ASSERT_EQ(Acad::eOk, table->getAt(name, record, AcDb::kForWrite));
        AcCmColor color;
        color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
        record->setColor(color);
        record->close();
        table->close();
    }

    // A support object of the component with two spans, 0-6000 and 6000-9000 along x.
    AcDbObjectId addSupport(int comId)
    {
        auto* zz = new CKvAcLiangZZ;
        zz->SetComId(comId);
        CKvAcLiangKua span(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.0, 0.0);
        // Index -1 puts the span after those already there: the second insert is read back as span
        // 1.
        zz->InsertKua(-1, &span);
        span.SetBeginPoint(AcGePoint3d(6000, 0, 0));
        span.SetEndPoint(AcGePoint3d(9000, 0, 0));
        zz->InsertKua(-1, &span);
        // append closes the object, so zz must not be used afterwards; tests go on with the id.
        return append(zz);
    }

    AcDbObjectId addBeam(int comId)
    {
        auto* beam = new CKvAcLiang;
        beam->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
        // The component id is the beam's link to a type: with beamCom the kind test expects 101,
        // with foundationBeamCom it expects IsJCLiang to hold.
        beam->SetComId(comId);
        return append(beam);
    }

    int floorId = 0;
    int beamCom = 0;
    int foundationBeamCom = 0;
};

TEST_F(CommonLogicComponents, CurrentComponent_MinusOneUntilOneIsChosen)
{
    // The project is new for each test, so no component has been chosen yet and both queries
    // answer -1.
    EXPECT_EQ(-1, GetCurComponentId());
    EXPECT_EQ(-1, GetCurComponentType());
    project->setCurrentComponent(foundationBeamCom);
    EXPECT_EQ(foundationBeamCom, GetCurComponentId());
    EXPECT_EQ(104, GetCurComponentType());
}

TEST_F(CommonLogicComponents, ComponentTexts_EmptyForAnUnknownComponent)
{
    EXPECT_EQ(L"KL1", std::wstring(GetComponentName(beamCom).GetString()));
    EXPECT_EQ(L"框架梁 KL1", std::wstring(GetComponentBz(beamCom).GetString()));
    EXPECT_TRUE(GetComponentName(9999).IsEmpty());
    EXPECT_TRUE(GetComponentBz(9999).IsEmpty());
}

// No layer info is set for any type here, so the helpers have only the caller's default to go by.
// The default is returned, and made in the drawing when it is not there.
TEST_F(CommonLogicComponents, RebarLayer_NoConfiguredNameFallsBackToTheDefault)
{
    EXPECT_EQ(L"0", std::wstring(GetRebarLayerByComId(beamCom, L"0").GetString()));
    // Layer 0 is part of a new drawing, so this shows that an existing layer is used as it stands.
    EXPECT_EQ(7, layer(L"0").colorIndex);
    // A default the drawing lacks is made with colour 7 and CONTINUOUS.
    EXPECT_EQ(L"KV_板筋区域", std::wstring(GetRebarLayerByComType(0, L"KV_板筋区域").GetString()));
    const LayerFacts made = layer(L"KV_板筋区域");
    EXPECT_TRUE(made.exists);
    EXPECT_EQ(7, made.colorIndex);
    // Compared without regard to case, so the spelling kept in the drawing does not matter.
    EXPECT_EQ(0, CString(made.linetype.c_str()).CompareNoCase(L"CONTINUOUS")) << made.linetype;
    // The name-only forms create nothing and give no default.
    EXPECT_TRUE(GetRebarLayerNameByComType(1105).IsEmpty());
    // Here there is no current component either, so the name is empty for two reasons.
    EXPECT_TRUE(GetCurRebarLayer().IsEmpty());
}

TEST_F(CommonLogicComponents, RebarLayer_MissingLayerIsCreatedOnceWithTheProjectsColour)
{
    // The entry is keyed by component type 101, and its 3 is the colour expected on the created
    // layer. Setting it only changes the project: the next line checks that the drawing has no
    // such layer yet.
    project->setLayerInfo({101, L"KV_梁钢筋", 3, 0, L"CONTINUOUS", 7});
    EXPECT_FALSE(layer(L"KV_梁钢筋").exists);
    EXPECT_EQ(L"KV_梁钢筋", std::wstring(GetRebarLayerByComId(beamCom, L"0").GetString()));
    EXPECT_EQ(3, layer(L"KV_梁钢筋").colorIndex);

    // Found the second time: a colour changed in the drawing stays.
    setLayerColor(L"KV_梁钢筋", 5);
    // Asked by type this time, not by component, and it reaches the same layer. The configured
    // colour 3 is not applied again over the 5.
    EXPECT_EQ(L"KV_梁钢筋", std::wstring(GetRebarLayerByComType(101, L"0").GetString()));
    EXPECT_EQ(5, layer(L"KV_梁钢筋").colorIndex);

    project->setCurrentComponent(beamCom);
    EXPECT_EQ(L"KV_梁钢筋", std::wstring(GetCurRebarLayer().GetString()));
    EXPECT_EQ(L"KV_梁钢筋", std::wstring(GetRebarLayerNameByComType(101).GetString()));
}

TEST_F(CommonLogicComponents, ComTypeRebarLayer_AnswersTheStatusAndCreatesTheLayer)
{
    // The setting is stored under type 104 while the call below passes a component id, so the
    // helper has to find the type through the component.
    project->setLayerInfo({104, L"KV_基础梁钢筋", 4, 0, L"CONTINUOUS", 7});
    CString name;
    EXPECT_EQ(1, GetComTypeRebarLayer(foundationBeamCom, name));
    EXPECT_EQ(L"KV_基础梁钢筋", std::wstring(name.GetString()));
    EXPECT_EQ(4, layer(L"KV_基础梁钢筋").colorIndex);

    CString none;
    EXPECT_EQ(0, GetComTypeRebarLayer(9999, none)); // no type, no name: nothing to create
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(CommonLogicComponents, FloorInfo_ElevationInMetresAndUnknownFloorUntouched)
{
    // No field of the added floor is -1, so a value that was not written shows up at once.
    double showId = -1, elevation = -1, height = -1;
    int count = -1;
    ASSERT_EQ(1, GetFloorInfo(floorId, showId, elevation, height, count));
    EXPECT_DOUBLE_EQ(5.0, showId);
    EXPECT_DOUBLE_EQ(3.6, elevation);
    EXPECT_DOUBLE_EQ(3300.0, height);
    EXPECT_EQ(2, count);

    double a = -1, b = -1, c = -1;
    int d = -1;
    // The project holds a single floor, so an id 100 higher names none.
    EXPECT_EQ(0, GetFloorInfo(floorId + 100, a, b, c, d));
    EXPECT_EQ(-1.0, a);
    EXPECT_EQ(-1.0, b);
    EXPECT_EQ(-1.0, c);
    EXPECT_EQ(-1, d);
}

TEST_F(CommonLogicComponents, SupportQueries_ReadTheSupportObject)
{
    const AcDbObjectId zz = addSupport(beamCom);
    EXPECT_EQ(beamCom, GetLiangZZComId(zz));
    // A new support object starts with the flag at 0; the write and second read below show that
    // the setter reaches the stored object.
    EXPECT_EQ(0, IsZZMultiGJ(zz));
    SetZZMultiGJ(zz, 1);
    EXPECT_EQ(1, IsZZMultiGJ(zz));

    CGeBorder border;
    // Spans count from 0, so 1 is the second one, from 6000 to 9000.
    ASSERT_EQ(1, GetZZKuaBorder(zz, 1, border));
    EXPECT_EQ(AcGePoint3d(6000, 0, 0), border.GetPointBegin());
    EXPECT_EQ(AcGePoint3d(9000, 0, 0), border.GetPointEnd());
}

TEST_F(CommonLogicComponents, SupportQueries_SpanThatDoesNotExistAnswersZeroAndKeepsTheBorder)
{
    const AcDbObjectId zz = addSupport(beamCom);
    // Two spans have the indexes 0 and 1: 2 is the first one past the end, -1 lies below the range
    // and 50 far beyond it.
    for (int n : {2, -1, 50}) {
        CGeBorder border(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0));
        EXPECT_EQ(0, GetZZKuaBorder(zz, n, border)) << n;
        EXPECT_EQ(AcGePoint3d(1, 2, 0), border.GetPointBegin());
        EXPECT_EQ(AcGePoint3d(3, 4, 0), border.GetPointEnd());
    }
}

TEST_F(CommonLogicComponents, SupportQueries_OtherOrErasedObjectsAnswerAsNone)
{
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    // A full support object with a component, so that being erased is the only reason left for it
    // to answer as none.
    const AcDbObjectId erased = addSupport(beamCom);
    ASSERT_EQ(Acad::eOk, KvFun::ent::Erase(erased, true));
    // One id of another class, one erased and one null: each must give the same answers.
    for (AcDbObjectId id : {line, erased, AcDbObjectId()}) {
        EXPECT_EQ(-1, GetLiangZZComId(id));
        EXPECT_EQ(0, IsZZMultiGJ(id));
        SetZZMultiGJ(id, 1);
        CGeBorder border;
        EXPECT_EQ(0, GetZZKuaBorder(id, 0, border));
    }
    // Erasing with false brings the object back, which makes its flag readable again.
    ASSERT_EQ(Acad::eOk, KvFun::ent::Erase(erased, false));
    EXPECT_EQ(0, IsZZMultiGJ(erased)); // the write on the erased object did not happen
}

TEST_F(CommonLogicComponents, BeamKinds_FromTheClaimingOperation)
{
    const AcDbObjectId frame = addBeam(beamCom);
    const AcDbObjectId foundation = addBeam(foundationBeamCom);
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));

    // No operation claims anything yet.
    EXPECT_EQ(-1, GetComTypeOfEnt(foundation));
    EXPECT_EQ(0, IsJCLiang(foundation));

    // Making the operation is enough for the helpers to find it, so the checks for an unclaimed
    // beam have to stand above this line.
    TestBeamOp op;
    EXPECT_EQ(101, GetComTypeOfEnt(frame));
    EXPECT_EQ(1, IsKJLiang(frame));
    EXPECT_EQ(0, IsCLiang(frame));
    EXPECT_EQ(0, IsJCLiang(frame));
    EXPECT_EQ(1, IsJCLiang(foundation));
    // A plain line stays unclaimed even with the operation present, so -1 does not depend on there
    // being no operations.
    EXPECT_EQ(-1, GetComTypeOfEnt(line));
    EXPECT_EQ(0, IsJCLiang(line));
}

} // namespace
