// Applying the side-bar table to the beams of a floor's drawing and undoing it, directly and
// from the side-bar dialog: what the spans get, what keeps its values, and the floors whose
// drawing cannot be read or saved.
#include "tables/ApplyLiangYaoJin.h"

#include "cad/AcApDocManager.h"
#include "common/ModuleResource.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "tables/Dlg_LiangYaoJin.h"
#include "tables/tests/SideBarFloor.h"
#include "tables/tests/YaoJinFixture.h"

#include <string>
#include <vector>

namespace {

using yaojin_test::addCondition;
using yaojin_test::operator+;
using yaojin_test::Texts;

constexpr const wchar_t* kStirrups = L"A8@100/200(2)";

class SideBarApply : public SideBarFloor {
protected:
    void SetUp() override
    {
        SideBarFloor::SetUp();
        widths.Add(L"0<w<=300");
        for (const wchar_t* height : {L"0<hw<=500", L"500<hw<=700"}) {
            heights.Add(height);
        }
        table.AddField(L"梁宽(w)\\梁高(hw/h)", NFIELD_TEXT);
        for (INT_PTR c = 0; c < heights.GetSize(); ++c)
            table.AddField(heights[c], NFIELD_TEXT);
        const int row = table.InsertRow(0);
        table.SetAsString(0, row, widths[0]);
        table.SetAsString(1, row, L"G2B12");
        table.SetAsString(2, row, L"G4B14");
        apply.Init(widths, heights, &table);
    }

    int beamCom(int type, const std::vector<tessarel::suite::AttributeRecord>& own = {})
    {
        std::vector<tessarel::suite::AttributeRecord> attributes = {{L"", L"Width", L"300"}, {L"", L"ljpz", L"A"}};
        attributes.insert(attributes.end(), own.begin(), own.end());
        return component(type, attributes);
    }
    // The floor: a frame beam line under a flush 120 slab over its first span (stirrups on both
    // spans), a secondary beam line whose second span has side bars typed by hand, and a frame
    // beam line whose component has side bars of its own, its first span marked from an
    // earlier application.
    void drawFloor()
    {
        frame = line(beamCom(101), 0);
        slab(120, rect(0, -1000, 6000, 1000), at(0));
        for (int kua : {0, 1})
            CLiangLogic::Instance()->SetKuaLabelOnly(frame, kua, L"kj", kStirrups);
        secondary = line(beamCom(102), 8000);
        CLiangLogic::Instance()->SetKuaLabelOnly(secondary, 1, L"cmyj", L"N2B16");
        ownBars = line(beamCom(101, {{L"GJ_ParmType", L"cmyj", L"G6B12"}}), 16000);
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(acdbOpenObject(zz, ownBars, AcDb::kForWrite), Acad::eOk);
        zz->GetKua(0)->AddValue(L"cmyj", L"G2B12");
        zz->GetKua(0)->AddValue(L"cmlj", L"(A6@400)");
        zz->GetKua(0)->SetApply(CKvAcLiangKua::SteelApply);
        zz->close();
        floorId = saveFloor();
    }
    static void fill(CUIntArray& out, std::initializer_list<unsigned> list)
    {
        out.RemoveAll();
        for (unsigned k : list)
            out.Add(k);
    }
    // A list of kinds or floors, kept for the call it is handed to.
    const CUIntArray& kinds(std::initializer_list<unsigned> list)
    {
        lists.emplace_back(std::make_unique<CUIntArray>());
        fill(*lists.back(), list);
        return *lists.back();
    }
    struct Span {
        std::wstring cmyj, cmlj;
        int mark;
        bool operator==(const Span&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& out, const Span& s)
    {
        return out << CString(s.cmyj.c_str()) << " " << CString(s.cmlj.c_str()) << " " << s.mark;
    }
    std::vector<Span> spans(AcDbObjectId zzId, const std::wstring& name = L"F1.dwg") const
    {
        std::unique_ptr<AcDbDatabase> read = readFloor(name);
        std::vector<Span> out;
        for (int kua : {0, 1})
            out.push_back({spanValue(*read, zzId, kua, L"cmyj"), spanValue(*read, zzId, kua, L"cmlj"),
                           spanMark(*read, zzId, kua)});
        return out;
    }
    // The save writes beside the drawing first: a folder in that place makes every save fail.
    void blockSave() const
    {
        std::filesystem::create_directories(projectFolder / "F1.dwg.saving" / "kept");
    }
    int clear(const CUIntArray& types)
    {
        CDlg_LiangYaoJin dialog;
        return dialog.ClearTableSideBars(kinds({static_cast<unsigned>(floorId)}), types);
    }

    std::vector<std::unique_ptr<CUIntArray>> lists;
    CStringArray widths, heights;
    NDbDataSet table;
    CApplyLiangYaoJin apply;
    AcDbObjectId frame, secondary, ownBars;
    int floorId = 0;
};

TEST_F(SideBarApply, Apply_FillsEmptySpansWithTheirCellTieBarsAndMark_TwiceAsOnce)
{
    drawFloor();
    const CUIntArray& types = kinds({101, 102});
    for (int pass = 0; pass < 2; ++pass) {
        clear(types);
        ASSERT_EQ(apply.ApplyYaoJinToFloor(floorId, types), 1);
        // hw 480 under the slab, the beam height 600 without one.
        EXPECT_EQ(spans(frame), (std::vector<Span>{{L"G2B12", L"(A6@400)", 1}, {L"G4B14", L"(A6@400)", 1}})) << pass;
        EXPECT_EQ(spans(secondary), (std::vector<Span>{{L"G4B14", L"()", 1}, {L"N2B16", L"<none>", 0}})) << pass;
        // Side bars of its own: the marked span was cleared, nothing is filled.
        EXPECT_EQ(spans(ownBars), (std::vector<Span>{{L"", L"", 0}, {L"<none>", L"<none>", 0}})) << pass;
    }
    EXPECT_TRUE(std::filesystem::exists(projectFolder / "F1.bak"));

    // Undo clears what the table made, and only that.
    EXPECT_EQ(clear(types), 0);
    EXPECT_EQ(spans(frame), (std::vector<Span>{{L"", L"", 0}, {L"", L"", 0}}));
    EXPECT_EQ(spans(secondary), (std::vector<Span>{{L"", L"", 0}, {L"N2B16", L"<none>", 0}}));
}

TEST_F(SideBarApply, OnlyTheChosenKindsAreTouched)
{
    drawFloor();
    ASSERT_EQ(apply.ApplyYaoJinToFloor(floorId, kinds({102})), 1);
    EXPECT_EQ(spans(frame), (std::vector<Span>{{L"<none>", L"<none>", 0}, {L"<none>", L"<none>", 0}}));
    EXPECT_EQ(spans(secondary)[0], (Span{L"G4B14", L"()", 1}));

    // Undo of the other kind leaves the marked span of this one, and the marked span of the
    // component with its own side bars.
    EXPECT_EQ(clear(kinds({113})), 0);
    EXPECT_EQ(spans(secondary)[0], (Span{L"G4B14", L"()", 1}));
    EXPECT_EQ(spans(ownBars)[0], (Span{L"G2B12", L"(A6@400)", 1}));
}

TEST_F(SideBarApply, UndoOnAFloorNeverApplied_ChangesNothingButSaves)
{
    frame = line(beamCom(101), 0);
    floorId = saveFloor();
    const std::vector<Span> before = spans(frame);
    EXPECT_EQ(clear(kinds({101})), 0);
    EXPECT_EQ(spans(frame), before);
    EXPECT_TRUE(std::filesystem::exists(projectFolder / "F1.bak"));
}

TEST_F(SideBarApply, GroundFrameBeam_TakesItsRaftSlab)
{
    frame = line(beamCom(113), 0);
    raft(300, rect(0, -1000, 6000, 1000), at(0));
    floorId = saveFloor();
    ASSERT_EQ(apply.ApplyYaoJinToFloor(floorId, kinds({113})), 1);
    EXPECT_EQ(spans(frame)[0].cmyj, L"G2B12") << "hw 300 under the raft slab";
    EXPECT_EQ(spans(frame)[1].cmyj, L"G4B14");
}

TEST_F(SideBarApply, FloorShownInTheEditor_IsWrittenThroughItsOwnDatabase)
{
    drawFloor();
    const std::filesystem::path path = projectFolder / "F1.dwg";
    AcDbDatabase shown(false, true);
    ASSERT_EQ(shown.readDwgFile(path.wstring().c_str()), Acad::eOk);
    AcApDocument* document = tessarel::cad::openDocument(&shown, path.wstring());

    EXPECT_EQ(apply.ApplyYaoJinToFloor(floorId, kinds({101})), 1);
    EXPECT_EQ(spanValue(shown, frame, 0, L"cmyj"), L"G2B12") << "the operator sees the change";
    EXPECT_EQ(spans(frame)[0].cmyj, L"G2B12") << "and the file holds it";
    tessarel::cad::closeDocument(document);
}

TEST_F(SideBarApply, DrawingOutsideTheProjectOrUnsaved_CountsAsFailed)
{
    drawFloor();
    for (const wchar_t* name : {L"../F1.dwg", L"project.db", L"missing.dwg"}) {
        const int other = project->addFloor({0, std::wstring(L"层") + name, 2, 3000, 3600, 2, 1, name});
        EXPECT_EQ(apply.ApplyYaoJinToFloor(other, kinds({101})), 0) << CString(name);
        CDlg_LiangYaoJin dialog;
        EXPECT_EQ(dialog.ClearTableSideBars(kinds({static_cast<unsigned>(other)}), kinds({101})), 1) << CString(name);
    }
    EXPECT_FALSE(std::filesystem::exists(projectFolder.parent_path() / "F1.bak"));

    // A drawing that cannot be written: the floor is done in memory, but counted.
    blockSave();
    EXPECT_EQ(apply.ApplyYaoJinToFloor(floorId, kinds({101})), 0);
    EXPECT_EQ(spans(frame)[0].cmyj, L"<none>") << "the file keeps what it had";
}

// The dialog's buttons: the chooser, then the message.
class SideBarApplyDialog : public SideBarApply {
protected:
    void run(const Texts& lines)
    {
        auto& queue = tessarel::script::InputQueue::instance();
        for (const std::wstring& line : lines)
            queue.push(line);
        CDlg_LiangYaoJin dialog;
        {
            CModuleResourceScope resources;
            dialog.DoModal();
        }
        EXPECT_FALSE(queue.failure().has_value()) << (queue.failure() ? queue.failure()->reason : "");
        EXPECT_TRUE(queue.empty());
    }
    static Texts table()
    {
        return addCondition(213, L"500", L"梁腹高", L"700") + addCondition(213, L"0", L"梁腹高", L"500") +
               addCondition(216, L"0", L"梁宽", L"300") + Texts{L"<cell 288 0 1 G2B12>", L"<cell 288 0 2 G4B14>"};
    }
    static Texts choose(int button) { return {L"<press " + std::to_wstring(button) + L">", L"<check 首层 1>", L"<check 框架梁 1>", L"<press IDOK>"}; }
    std::vector<std::pair<std::wstring, unsigned>> shownBoxes() const
    {
        std::vector<std::pair<std::wstring, unsigned>> shown;
        for (const auto& box : tessarel::win32::messageBoxLog())
            shown.emplace_back(box.text, box.flags);
        return shown;
    }
};

TEST_F(SideBarApplyDialog, ApplyAndUndo_FromTheButtons)
{
    drawFloor();
    run(table() + choose(285) + Texts{L"<ok>", L"<press IDCANCEL>"});
    EXPECT_EQ(shownBoxes(), (std::vector<std::pair<std::wstring, unsigned>>{{L"应用成功!", 0u}}));
    EXPECT_EQ(spans(frame)[0], (Span{L"G2B12", L"(A6@400)", 1}));
    EXPECT_EQ(spans(secondary)[0].cmyj, L"<none>") << "only the kinds checked";

    tessarel::win32::messageBoxLog().clear();
    run(choose(289) + Texts{L"<press IDCANCEL>"});
    EXPECT_TRUE(shownBoxes().empty());
    EXPECT_EQ(spans(frame)[0], (Span{L"", L"", 0}));
}

TEST_F(SideBarApplyDialog, CancelledChooser_DoesNothing)
{
    drawFloor();
    std::filesystem::remove(projectFolder / "F1.bak");
    run(table() + Texts{L"<press 285>", L"<check 首层 1>", L"<press IDCANCEL>", L"<press 289>", L"<press IDCANCEL>",
                        L"<press IDCANCEL>"});
    EXPECT_TRUE(shownBoxes().empty());
    EXPECT_FALSE(std::filesystem::exists(projectFolder / "F1.bak")) << "no drawing was saved";
}

TEST_F(SideBarApplyDialog, FailedSave_ShowsTheFailureForApplyAndUndo)
{
    drawFloor();
    blockSave();
    run(table() + choose(285) + Texts{L"<ok>"} + choose(289) + Texts{L"<ok>", L"<press IDCANCEL>"});
    const std::wstring failed = L"应用失败，请确认错误后再重试！";
    EXPECT_EQ(shownBoxes(), (std::vector<std::pair<std::wstring, unsigned>>{{failed, 0u}, {failed, 0u}}));
}

} // namespace
