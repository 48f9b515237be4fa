// The callbacks the suite's steel-diagram dialogs call, reached as the suite reaches them.
#include "tools/tests/SteelBarFloor.h"

#include "cad/AcApDocManager.h"
#include "cad/AcDbLine.h"
#include "cad/AcTransactionManager.h"
#include "cad/AcedView.h"
#include "common/CurTransactionManager.h"
#include "mfc/CWnd.h"
#include "mfc/Arrays.h"
#include "mfc/CMemFile.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/kernel/KvCommonUIInterface.h"

namespace {

// The seek matters because CMemFile reads from its current position, which writing leaves at the
// end; without it the read would give nothing and the string would keep its zero characters.
std::string contents(CMemFile& file)
{
    std::string text(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(text.data(), static_cast<UINT>(text.size()));
    return text;
}

// Rows count from 1, so the loop includes GetRowCount() itself. With each row turned into a pair
// of name and value text, one comparison checks the number of rows, their order and their
// contents.
std::vector<std::pair<std::wstring, std::wstring>> rows(const NDataModelDataSet& set)
{
    std::vector<std::pair<std::wstring, std::wstring>> out;
    for (int row = 1; row <= set.GetRowCount(); ++row)
        out.emplace_back(set.GetAsString(CSysSteelDiagram_ParamsTable::CFieldInfo::parmName, row).GetString(),
                         set.GetAsString(CSysSteelDiagram_ParamsTable::CFieldInfo::ParmValue, row).GetString());
    return out;
}

} // namespace

// The typed answers are queued first, then the callback is fetched from CKvCommonUIInterface and
// called. pickUp passes the same four arrays on each call without emptying them, so the tests that
// count results call it once.
class SuiteUICallbacksTest : public SteelBarFloor {
protected:
    int flushes() const { return document->transactionManager()->flushCount(); }

    int pickUp(int mode, double minWidth, double maxWidth, const std::vector<std::wstring>& lines)
    {
        queue(lines);
        const int answer =
            CKvCommonUIInterface::GetCallBackPickUp()(mode, minWidth, maxWidth, images, formulas, sets, lengths);
        // An answer left in the queue would mean the callback asked for less than the test
        // expects, and the next prompt would take it.
        EXPECT_TRUE(tessarel::script::InputQueue::instance().empty());
        return answer;
    }
    void TearDown() override
    {
        // The arrays hold plain pointers, which CArray does not delete, so the images and
        // parameter sets the callback handed over are freed here.
        for (int i = 0; i < images.GetSize(); ++i)
            delete images[i];
        for (int i = 0; i < sets.GetSize(); ++i)
            delete sets[i];
        SteelBarFloor::TearDown();
    }
    AcDbObjectId add(AcDbEntity* entity)
    {
        AcDbObjectId id;
        EXPECT_EQ(SLPubFun::AppendToDb(entity, id), 1);
        return id;
    }
    // An open L with two legs of 100. Only the width varies, because mode 1 chooses polylines by
    // it.
    AcDbObjectId polyline(double width)
    {
        auto* poly = new AcDbPolyline;
        poly->addVertexAt(0, AcGePoint2d(0, 0));
        poly->addVertexAt(1, AcGePoint2d(100, 0));
        poly->addVertexAt(2, AcGePoint2d(100, 100));
        poly->setConstantWidth(width);
        return add(poly);
    }

    CArray<CMemFile*, CMemFile*&> images;
    CStringArray formulas;
    CArray<NDataModelDataSet*, NDataModelDataSet*&> sets;
    CArray<double, double&> lengths;
};

TEST_F(SuiteUICallbacksTest, DrawFree_NamesTheSegments_WithTheirRoundedLengths_AndDrawsThePicture)
{
    // Four points give three segments of 1000, 1234.6 and 1000; the middle one is expected as
    // 1235. The empty answer ends the drawing.
    queue({L"0,0", L"1000,0", L"1000,1234.6", L"0,1234.6", L""});
    CMemFile image;
    CString formula;
    NDataModelDataSet* parameters = nullptr;
    const int flushesBefore = flushes();
    ASSERT_EQ(CKvCommonUIInterface::GetCallBackDrawFree()(&image, formula, parameters), 1);
    // The set belongs to the caller. It gets its owner before the checks, so a failed ASSERT,
    // which returns at once, still frees it.
    std::unique_ptr<NDataModelDataSet> owned(parameters);
    EXPECT_EQ(formula, L"L01+L02+L03");
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(rows(*parameters), (std::vector<std::pair<std::wstring, std::wstring>>{
                                     {L"L01", L"1000"}, {L"L02", L"1235"}, {L"L03", L"1000"}}));
    const std::string svg = contents(image);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find(">L03</text>"), std::string::npos);
    EXPECT_EQ(flushes(), flushesBefore + 1);

    ASSERT_EQ(bars().size(), 1u);
    AcDbEntity* bar = nullptr;
    // A bar still open elsewhere could not be opened for write, so eOk shows that the callback
    // closed what it made.
    ASSERT_EQ(acdbOpenAcDbEntity(bar, bars()[0], AcDb::kForWrite), Acad::eOk) << "the bar was left open";
    EXPECT_STREQ(bar->layer(), L"cssteel");
    bar->close();
}

TEST_F(SuiteUICallbacksTest, DrawFree_Cancelled_LeavesTheCallersPictureFormulaAndParametersAlone)
{
    queue({L"0,0", L"1000,0", L"<esc>"});
    CMemFile image;
    CString formula = L"L01";
    NDataModelDataSet kept;
    NDataModelDataSet* parameters = &kept;
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackDrawFree()(&image, formula, parameters), 0);
    EXPECT_EQ(parameters, &kept);
    EXPECT_EQ(formula, L"L01");
    EXPECT_EQ(image.GetLength(), 0u);
    EXPECT_TRUE(bars().empty());
}

TEST_F(SuiteUICallbacksTest, PickUp_LinesGiveTheirLengthsOnly)
{
    add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 400, 0)));
    add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0)));
    polyline(0);
    EXPECT_EQ(pickUp(2, 0, 0, {L"<select all>"}), 1);
    ASSERT_EQ(lengths.GetSize(), 2);
    EXPECT_DOUBLE_EQ(lengths[0], 500);
    EXPECT_DOUBLE_EQ(lengths[1], 100);
    EXPECT_EQ(images.GetSize(), 0);
    EXPECT_EQ(formulas.GetSize(), 0);
}

TEST_F(SuiteUICallbacksTest, PickUp_NothingUsable_AnswersZero)
{
    // Zero is reached in three ways: a selection holding only a polyline in mode 2, mode 4 with no
    // answers queued, and a cancelled selection in mode 3.
    polyline(0);
    EXPECT_EQ(pickUp(2, 0, 0, {L"<select all>"}), 0);
    EXPECT_EQ(pickUp(4, 0, 0, {}), 0);
    EXPECT_EQ(pickUp(3, 0, 0, {L"<esc>"}), 0);
}

TEST_F(SuiteUICallbacksTest, PickUp_Mode1_TakesPolylinesOfAWidthBetween_AndSteelBarsOfAnyWidth)
{
    // Against the range 0 to 20, the width 10 is taken and 80 is not. The bar drawn next is the
    // second result whatever its width; its legs of 500 tell it from the polyline's legs of 100.
    polyline(10);
    polyline(80);
    queue({L"0,1000", L"500,1000", L"500,1500", L""});
    CString formula;
    NDataModelDataSet* parameters = nullptr;
    CMemFile image;
    ASSERT_EQ(CKvCommonUIInterface::GetCallBackDrawFree()(&image, formula, parameters), 1);
    delete parameters;

    EXPECT_EQ(pickUp(1, 0, 20, {L"<select all>"}), 1);
    ASSERT_EQ(formulas.GetSize(), 2);
    EXPECT_EQ(formulas[0], L"L01+L02");
    EXPECT_EQ(formulas[1], L"L01+L02");
    ASSERT_EQ(sets.GetSize(), 2);
    EXPECT_EQ(rows(*sets[1]), (std::vector<std::pair<std::wstring, std::wstring>>{{L"L01", L"500"}, {L"L02", L"500"}}));
    ASSERT_EQ(images.GetSize(), 2);
    EXPECT_NE(contents(*images[1]).find(">L02</text>"), std::string::npos);
}

TEST_F(SuiteUICallbacksTest, Zoom_FlushesTheCurrentDocumentOnce_WithoutADocumentThereIsNone)
{
    const int before = flushes();
    queue({L"<esc>"});
    CKvCommonUIInterface::GetCallBackZoom()();
    EXPECT_EQ(flushes(), before + 1);
    EXPECT_EQ(GetCurTransactionManager(), document->transactionManager());

    // The pointer is cleared along with the closing, so nothing later reaches a closed document
    // through it. The last callback has no check after it: returning without a document is the
    // test.
    tessarel::cad::closeDocument(document);
    document = nullptr;
    EXPECT_EQ(GetCurTransactionManager(), nullptr);
    queue({L"<esc>"});
    CKvCommonUIInterface::GetCallBackZoom()();
}

TEST_F(SuiteUICallbacksTest, MainWnd_IsTheApplicationsMainWindow)
{
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackFromWnd()(), CWnd::FromHandle(adsw_acadMainWnd()));
}
