// The quantity-side runs of the preparer: the database of the floor, one parameter per member
// with its fields, the members left out, the error records, and what a run leaves behind.
#include "PreparerFloor.h"

#include <fstream>
#include <stdexcept>

#include "cad/AcDbPolyline.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvFormat.h"
#include "suite/base/PropException.h"
#include "suite/base/Timing.h"
#include "suite/calc/BuildPcWallReport.h"
#include "suite/calc/ComputeData.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/kernel/ComAct.h"
#include "suite/models/AxisPosition.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/Utf8.h"

namespace {

using ::testing::ElementsAre;

// Throws while building the parameter of one member: the suite's exception as a heap object,
// or any other.
class ThrowingPreparer : public CCalParmPreparer {
public:
    // Compared with the id the run passes in. The members that don't match go through the real
    // BuildCalParm, so one member fails while its neighbours are built as usual.
    AcDbObjectId failing;
    bool propException = true;

protected:
    // The check comes before the base call, so the failing member leaves parm as the caller passed
    // it and no half-built parameter exists when the exception flies.
    int BuildCalParm(int floorId, AcDbObjectId id, CKvEntParm*& parm, const CWorkSegInfo& segInfo) override
    {
        if (id == failing) {
            // Thrown as a pointer: a handler for CPropException* catches it, one for a reference
            // does not. The std::runtime_error below takes the other way through the run's error
            // handling.
            if (propException)
                throw new CPropException(L"截面参数错误", 3);
            throw std::runtime_error("broken member");
        }
        return CCalParmPreparer::BuildCalParm(floorId, id, parm, segInfo);
    }
};

// Fails after the members are chosen, with a temporary sub-entity in the drawing.
class FailingPreparer : public CCalParmPreparer {
public:
    // Left null, it makes the run treat the first member of the floor as its temporary sub-entity,
    // which a test needs when the drawing is read from a file and its ids aren't known beforehand.
    AcDbObjectId subEnt;

protected:
    // The base call has to come first, since it fills m_floorIds, from which the fallback takes
    // its entity. The throw comes last, when there is already something in m_subEntIds for the run
    // to clean up.
    const AcArray<AcDbObjectId>& ChooseAndPrepare(int floorId, AcDbDatabase* db, const Request& request,
                                                  CExtraCalInfo& extra, CArray<CCalError*>& errors) override
    {
        CCalParmPreparer::ChooseAndPrepare(floorId, db, request, extra, errors);
        // With a null subEnt the floor needs at least one member, because first() reads the head
        // of the list.
        m_subEntIds.append(subEnt.isNull() ? m_floorIds.first() : subEnt);
        throw std::runtime_error("step failed");
    }
};

class CalParmRun : public PreparerFloor {
protected:
    // A whole-floor run of a new preparer into the items given; it records no error.
    void runWholeFloor(CArray<const CCalParmJoined*>& joined)
    {
        // The preparer is local and gone on return, while the callers still read the items, so the
        // items must not depend on the preparer's life.
        CCalParmPreparer preparer;
        CExtraCalInfo extra;
        CArray<CCalError*> errors;
        preparer.GetCalParm(floorId, joined, extra, errors);
        EXPECT_EQ(errors.GetSize(), 0);
    }
    // The same run: the handles of its items.
    std::vector<std::vector<AcDbHandle>> wholeFloorRun()
    {
        CArray<const CCalParmJoined*> joined;
        runWholeFloor(joined);
        return take(joined);
    }
};

TEST_F(CalParmRun, FloorWithoutDrawing_OneAlertAndErrorsAsTheyWere)
{
    CCalParmPreparer preparer;
    CArray<const CCalParmJoined*> joined;
    CExtraCalInfo extra;
    CArray<CCalError*> errors;
    // A record on the stack: the array holds its address, so this array must never go to code that
    // deletes its records.
    CCalError kept;
    errors.Add(&kept);
    preparer.GetCalParm(firstFloor, joined, extra, errors);
    // ElementsAre asks for exactly one alert, so a second message for the same failed opening
    // would break the test as well.
    EXPECT_THAT(tessarel::cad::alerts(),
                ElementsAre(L"打开该层楼（" + std::to_wstring(firstFloor) + L"）对应的数据库失败!"));
    ASSERT_EQ(errors.GetSize(), 1);
    EXPECT_EQ(errors[0], &kept);
    EXPECT_EQ(joined.GetSize(), 0);
}

TEST_F(CalParmRun, WholeFloor_OneParameterPerMemberWithItsFields)
{
    // The column is placed before the wall, and the items come back in that order: joined[0] is
    // the column, joined[1] the wall.
    const int column = component(201, {{L"dibg", L"0"}, {L"dingbg", L"3000"}});
    const int wall = component(302);
    const AcDbObjectId c = builder->addColumn(column, {0, 0, 0}, 500, 500);
    const AcDbObjectId w = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    // Set on the entity after it was built, so the two values of 1 checked below have to come from
    // the entity and not from its component.
    edit<CKvAcEntity>(w, [](CKvAcEntity& e) {
        e.SetMirror(1);
        e.SetPrivateAttr(1);
    });
    CArray<const CCalParmJoined*> joined;
    runWholeFloor(joined);
    ASSERT_EQ(joined.GetSize(), 2);
    KvArray<const CKvEntParm*> parms;
    joined[1]->GetUnionArray(parms);
    ASSERT_EQ(parms.GetSize(), 1);
    const CKvEntParm* p = parms[0];
    EXPECT_EQ(p->GetHandle(), w.handle());
    EXPECT_EQ(p->GetComId(), wall);
    EXPECT_EQ(p->GetComtype(), 302);
    EXPECT_EQ(p->IsMirror(), 1);
    EXPECT_EQ(p->IsPrivateProp(), 1);
    EXPECT_EQ(p->GetBound()->GetBorderCount(), 4);
    // The zeros and the text "x" are values the call must overwrite: without axis positions it has
    // to write -1 four times and empty the text, not just leave its arguments alone.
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    CString text = L"x";
    p->GetAxisInfo(i1, i2, i3, i4, text);
    EXPECT_EQ(std::vector<int>({i1, i2, i3, i4}), std::vector<int>({-1, -1, -1, -1}));
    EXPECT_EQ(text, L"");
    // Read after the run, so the parameter is compared with what the column holds once the run is
    // over.
    const Stored columnBG = stored(c);
    // The array still holds the wall's parameter here. parms[0] can be the column only if
    // GetUnionArray replaces the old content instead of appending to it.
    joined[0]->GetUnionArray(parms);
    EXPECT_EQ(parms[0]->GetHandle(), c.handle());
    EXPECT_DOUBLE_EQ(parms[0]->GetBGHighMost(), columnBG.top);
    EXPECT_DOUBLE_EQ(parms[0]->GetBGLowMost(), columnBG.bottom);
    // The last entries are the ones this run made, so the checks hold whatever was recorded before
    // it.
    EXPECT_EQ(CBuildPcWallReport::Filled().back().first, floorId);
    EXPECT_EQ(CCmdLogic::Instance()->RelationUpdates().back(), database.get());
    take(joined);
}

// The slabs bracket the limit from both sides: a diagonal of 4.9 is dropped, one of 5.0 is kept.
// wholeFloorRun also checks that the dropped slab leaves no error record.
TEST_F(CalParmRun, SmallExtents_NoParameterAndNoErrorExceptForPointMembers)
{
    const int slab = component(401);
    const int column = component(201);
    // 2.94 x 3.92 has a diagonal of 4.9, 3 x 4 one of 5.0.
    const AcDbObjectId small = areaMember<CKvAcBan>(slab, rect(0, 0, 2.94, 3.92));
    const AcDbObjectId enough = areaMember<CKvAcBan>(slab, rect(100, 0, 3, 4));
    // A 2 x 2 outline has a diagonal of about 2.83, less than that of the dropped slab, yet this
    // member keeps its parameter.
    const AcDbObjectId point = place<CKvAcPole>(column, nullptr, [&](CKvAcPole& p) {
        p.SetPoly(*polyline(rect(200, 0, 2, 2), true));
    });
    EXPECT_THAT(wholeFloorRun(), ElementsAre(ElementsAre(enough.handle()), ElementsAre(point.handle())));
    (void)small;
}

TEST_F(CalParmRun, MemberException_OneRecordAndTheFloorGoesOn)
{
    const int wall = component(302);
    const AcDbObjectId first = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId second = builder->addWall(wall, {0, 3000, 0}, {6000, 3000, 0}, 200);
    struct Case {
        bool propException;
        const wchar_t* message;
    };
    // Declared outside the loop, unlike the items, so the second run has to append to the record
    // of the first and not clear it.
    CArray<CCalError*> errors;
    // The suite's exception passes its own text into the record. For the other kind the record
    // gets a fixed text, and "broken member" does not show up in it.
    for (const Case& c : {Case{true, L"截面参数错误"}, Case{false, L"无法获取CALPARM!"}}) {
        ThrowingPreparer preparer;
        preparer.failing = first;
        preparer.propException = c.propException;
        CArray<const CCalParmJoined*> joined;
        CExtraCalInfo extra;
        preparer.GetCalParm(floorId, joined, extra, errors);
        // The failing wall comes first in the drawing, so finding the second one shows that the
        // loop went on after the exception.
        EXPECT_THAT(take(joined), ElementsAre(ElementsAre(second.handle())));
    }
    // One error array collects the records of both calls.
    ASSERT_EQ(errors.GetSize(), 2);
    for (INT_PTR i = 0; i < 2; ++i) {
        EXPECT_EQ(errors[i]->m_iFloorId, floorId);
        EXPECT_EQ(errors[i]->m_iComId, wall);
        EXPECT_EQ(errors[i]->m_hdl, first.handle());
    }
    EXPECT_EQ(errors[0]->m_strMsg, L"截面参数错误");
    EXPECT_EQ(errors[1]->m_strMsg, L"无法获取CALPARM!");
    deleteErrors(errors);
}

TEST_F(CalParmRun, DrawingReadFromFile_SavedWithItsBackupAndTheEditorsIsNot)
{
    const int wall = component(302);
    const AcDbObjectId w = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    // The document is still open here, so the run works on the editor's drawing and must not write
    // the file.
    wholeFloorRun();
    EXPECT_FALSE(std::filesystem::exists(drawingPath)); // the editor's drawing stays unsaved

    // The object id belongs to this database and means nothing in the one read back later; the
    // handle is written to the file and finds the member there again.
    const AcDbHandle handle = w.handle();
    closeDocument();
    ASSERT_EQ(database->saveAs(drawingPath.wstring().c_str()), Acad::eOk);
    // Any older backup goes first, so that the one found after the run must come from that run.
    // Removing a file that isn't there is no error.
    std::filesystem::remove(projectFolder / "calc.bak");
    EXPECT_THAT(wholeFloorRun(), ElementsAre(ElementsAre(handle)));
    EXPECT_TRUE(std::filesystem::exists(projectFolder / "calc.bak"));
    // What the run stored on its members is in the file now.
    AcDbDatabase reread(false, true);
    ASSERT_EQ(reread.readDwgFile(drawingPath.wstring().c_str()), Acad::eOk);
    AcDbObjectId again;
    ASSERT_EQ(reread.getAcDbObjectId(again, false, handle), Acad::eOk);
    CKvAcEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, again, AcDb::kForRead), Acad::eOk);
    AcDbPolyline outline;
    // The file was saved before the run, so an outline found in the copy read back shows that the
    // run saved the drawing after working on it.
    EXPECT_EQ(CEntExDataManager::GetBound(entity, outline), 1);
    // The entity has to be closed before reread goes out of scope and takes its objects with it.
    entity->close();
}

TEST_F(CalParmRun, FailureOutsideTheMemberGuard_ErasesSubEntitiesAndLeavesTheFileAsItWas)
{
    const int wall = component(302);
    builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId hole = place<CKvAcBanHole>(component(401), nullptr);
    {
        FailingPreparer preparer;
        preparer.subEnt = hole;
        CArray<const CCalParmJoined*> joined;
        CExtraCalInfo extra;
        CArray<CCalError*> errors;
        // The same exception type thrown from BuildCalParm ends as an error record; thrown from
        // the choosing step it reaches the caller.
        EXPECT_THROW(preparer.GetCalParm(floorId, joined, extra, errors), std::runtime_error);
        // Checked while the preparer is still alive: the erasing belongs to the failed call itself
        // and does not wait for the destructor.
        EXPECT_TRUE(hole.isErased());
    }
    closeDocument();
    ASSERT_EQ(database->saveAs(drawingPath.wstring().c_str()), Acad::eOk);
    std::filesystem::remove(projectFolder / "calc.bak");
    const auto written = std::filesystem::last_write_time(drawingPath);
    const auto size = std::filesystem::file_size(drawingPath);
    // subEnt stays null this time, so the wall read from the file plays the temporary sub-entity.
    // It is erased in the database that was read, and a save after that would lose it from the
    // file.
    FailingPreparer preparer;
    CArray<const CCalParmJoined*> joined;
    CExtraCalInfo extra;
    CArray<CCalError*> errors;
    EXPECT_THROW(preparer.GetCalParm(floorId, joined, extra, errors), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(projectFolder / "calc.bak"));
    // Time and size are compared together: a rewrite within the resolution of the file time could
    // still show in the size.
    EXPECT_EQ(std::filesystem::last_write_time(drawingPath), written);
    EXPECT_EQ(std::filesystem::file_size(drawingPath), size);
}

TEST_F(CalParmRun, CreateError_NamesTheMemberAndLogsTheRecord)
{
    const int column = component(201);
    const AcDbObjectId c = builder->addColumn(column, {1500, 2500, 0}, 500, 500);
    PreparerProbe preparer;
    log.clear();
    // CreateError hands over a record made on the heap, which the caller has to delete.
    std::unique_ptr<CCalError> record(preparer.CreateError(floorId, c, L"预处理发现点构件，已移除出计算队列!"));
    // A 64-bit handle has at most 16 hex digits, and the terminating null makes 17.
    wchar_t hex[17] = {};
    c.handle().getIntoAsciiBuffer(hex, 17);
    const CString expected = L"预处理发现点构件，已移除出计算队列!,构件名称:C201,插入点:(1500,2500,0)";
    EXPECT_EQ(record->m_strMsg, expected);
    EXPECT_EQ(record->m_iComId, column);
    const CString line = L"KVERROR 1001: " + expected + L",floorId:" + CString(std::to_wstring(floorId).c_str()) +
                         L",m_iComId:" + CString(std::to_wstring(column).c_str()) + L",m_hdl:" + hex;
    EXPECT_THAT(log, ElementsAre(tessarel::toUtf8(line.GetString())));
}

TEST_F(CalParmRun, ErrorRecords_TextAndLogLineAreTheFieldsJoinedAsTheSuiteWritesThem)
{
    const int column = component(201);
    const AcDbObjectId c = builder->addColumn(column, {-1500.25, 2500, 7}, 500, 500);
    // Component id 0 covers the name lookup for a member that has no component of its own.
    const AcDbObjectId bare = builder->addColumn(0, {0, 0, 0}, 400, 400);
    // The old rule: the suite's own texts of the name, point, numbers and handle, joined.
    const auto recordText = [](const CString& message, AcDbObjectId id, int comId) {
        return message + L",构件名称:" + CSLComponentManager::Instance()->GetComName(comId) + L",插入点:" +
               KvFormat::ToCStr(ComAct::GetInsertPt(id));
    };
    const auto logLine = [](const CCalError& record) {
        return L"KVERROR 1001: " + record.m_strMsg + L",floorId:" + kvcommon::CStr(record.m_iFloorId) +
               L",m_iComId:" + kvcommon::CStr(record.m_iComId) + L",m_hdl:" + KvFormat::ToCStr(record.m_hdl);
    };
    const std::vector<CString> messages = {L"", L"BuildCalParm_GJ失败", CString(L'墙', 300)};
    PreparerProbe preparer;
    for (const CString& message : messages)
        for (const AcDbObjectId id : {c, bare}) {
            SCOPED_TRACE(message.GetLength());
            log.clear();
            std::unique_ptr<CCalError> record(preparer.CreateError(floorId, id, message));
            // The name is looked up with the id from the record itself, so this checks how the
            // text is joined and not which id the record got.
            EXPECT_EQ(record->m_strMsg, recordText(message, id, record->m_iComId));
            EXPECT_THAT(log, ElementsAre(tessarel::toUtf8(logLine(*record).GetString())));
        }
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negated literal would have a wider type.
    const int numbers[] = {0, 1, -1, 9, 10, -10, 99, 100, 123456789, 2147483647, -2147483647 - 1, -2147483647};
    const std::uint64_t handles[] = {0, 1, 0xF, 0x10, 0xABCDEF, 0x8000000000000000u, 0xFFFFFFFFFFFFFFFFu};
    const int count = static_cast<int>(std::size(numbers));
    for (const CString& message : messages)
        for (int i = 0; i < count; ++i) {
            CCalError record;
            record.m_strMsg = message;
            record.m_iFloorId = numbers[i];
            // The shift by 5 pairs different numbers for floor and component, so swapped fields
            // would show: i = 0 gives 0 and -10, i = 8 gives 123456789 and 1. The handles repeat
            // after seven, so i = 7 takes handle 0 again.
            record.m_iComId = numbers[(i + 5) % count];
            record.m_hdl = AcDbHandle(handles[i % std::size(handles)]);
            SCOPED_TRACE(logLine(record).GetString());
            log.clear();
            record.PrintToErrorLog();
            EXPECT_THAT(log, ElementsAre(tessarel::toUtf8(logLine(record).GetString())));
        }
}

TEST_F(CalParmRun, LogError_WritesTheLineOfTheRecordCreateErrorMakes)
{
    const int column = component(201);
    const AcDbObjectId c = builder->addColumn(column, {-1500.25, 2500, 7}, 500, 500);
    const AcDbObjectId bare = builder->addColumn(0, {0, 0, 0}, 400, 400);
    const CString longMessage(L'墙', 300);
    const std::vector<CString> messages = {L"", L"预处理发现,comid不对，已移除出计算队列!",
                                           L"预处理发现点构件，已移除出计算队列!",
                                           L"预处理发现外包自相交，已移除出计算队列!", longMessage};
    PreparerProbe preparer;
    // Five messages, three ids and two floors make 30 pairs of lines. The null id and floor -1 are
    // among them, so both methods have to cope with a member that can't be opened.
    for (const CString& message : messages)
        for (const AcDbObjectId id : {c, bare, AcDbObjectId()})
            for (const int floor : {floorId, -1}) {
                SCOPED_TRACE(message.GetLength());
                log.clear();
                delete preparer.CreateError(floor, id, message);
                // A copy, because the log is cleared before LogError writes its own line into it.
                const std::vector<std::string> recorded = log;
                log.clear();
                // The text goes in as pointer and length, so no CString is needed for a line that
                // leaves no record behind.
                preparer.LogError(floor, id, {message.GetString(), static_cast<std::size_t>(message.GetLength())});
                ASSERT_EQ(recorded.size(), 1u);
                EXPECT_EQ(log, recorded);
            }
}

TEST_F(CalParmRun, SelectedEntity_WholeFloorSkipsTheAxisPositionsAndTheTypeRunDoesNot)
{
    builder->addAxisGrid({0, 6000}, {0, 6000});
    const int wall = component(302);
    builder->addWall(wall, {0, 1000, 0}, {6000, 1000, 0}, 200);
    CCalParmPreparer preparer;
    CArray<const CCalParmJoined*> joined;
    CExtraCalInfo extra;
    CArray<CCalError*> errors;
    // Without a selection the quantity side carries the positions.
    preparer.GetCalParm(floorId, joined, extra, errors);
    ASSERT_EQ(joined.GetSize(), 1);
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    CString text;
    joined[0]->GetAxisInfo(i1, i2, i3, i4, text);
    EXPECT_EQ(text, L"1-2/A-B");
    take(joined);

    // The entity id is null and just a point is given, yet this counts as a selection. It stays
    // set on the preparer for both runs that follow.
    preparer.SetSelEnt(AcDbObjectId(), AcGePoint3d(1, 2, 0));
    // A marker value: if it is still 7 after the whole-floor run, that run did not work out the
    // axis positions.
    extra.m_iAxisMid = 7;
    preparer.GetCalParm(floorId, joined, extra, errors);
    take(joined);
    EXPECT_EQ(extra.m_iAxisMid, 7);
    CUIntArray types;
    types.Add(302);
    preparer.GetCalParm(floorId, types, joined, extra, errors);
    EXPECT_EQ(take(joined).size(), 1u);
    EXPECT_EQ(extra.m_iAxisMid, 1);
    // The middle of the grid, whose lines lie at 0 and 6000 in both directions; the wall itself
    // lies at y = 1000.
    EXPECT_EQ(extra.m_ptAxisMid, AcGePoint3d(3000, 3000, 0));
    CAxisPosition::Release();
}

} // namespace

namespace {

TEST_F(CalParmRun, HandlesAndOneComponent_TheirOwnMembersOnly)
{
    const int wall = component(302);
    const int column = component(201);
    const AcDbObjectId w1 = builder->addWall(wall, {0, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId w2 = builder->addWall(wall, {0, 9000, 0}, {6000, 9000, 0}, 200);
    const AcDbObjectId w3 = builder->addWall(wall, {0, 20000, 0}, {6000, 20000, 0}, 200);
    builder->addColumn(column, {0, 0, 0}, 500, 500);

    CCalParmPreparer preparer;
    CArray<const CCalParmJoined*> joined;
    CArray<CCalError*> errors;
    KvArray<AcDbHandle> handles;
    // Given as third wall, then first, but the items come back in the order of the drawing. The
    // column on the first wall's start point is not in the list and must stay out.
    handles.Add(w3.handle());
    handles.Add(w1.handle());
    preparer.GetCalParmKc(floorId, handles, joined, errors);
    EXPECT_THAT(take(joined), ElementsAre(ElementsAre(w1.handle()), ElementsAre(w3.handle())));

    // The wall inside the area, then the given one; the compute data relates them.
    CArray<CGeArea> areas;
    CGeArea area;
    // The area spans x from -1000 to 7000 and y from -1000 to 1000. The first wall lies inside,
    // the second at y = 9000 comes in through the given list, and the third at y = 20000 is in
    // neither and is left out.
    area.ResignFrom(*polyline(rect(-1000, -1000, 8000, 2000), true));
    areas.Add(area);
    AcArray<AcDbObjectId> given;
    given.append(w2);
    CTiming::ClearRecord();
    // The counter is shared by all runs, so the test compares with its value just before the call
    // and expects one more.
    const int updates = CComputeData::CRelationUpdate::GetUpdateCount();
    CExtraCalInfo extra;
    preparer.GetOneCalParm_SL(floorId, wall, given, areas, joined, extra, errors);
    EXPECT_THAT(take(joined), ElementsAre(ElementsAre(w1.handle()), ElementsAre(w2.handle())));
    EXPECT_THAT(CTiming::Started(), ElementsAre(CString(L"CCalParmPreparer::GetCalParm3")));
    EXPECT_EQ(CComputeData::CRelationUpdate::GetUpdateCount(), updates + 1);
    EXPECT_EQ(errors.GetSize(), 0);
}

} // namespace
