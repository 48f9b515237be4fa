// The extension data and outlines filed straight give a drawing filer the values their field
// tables file, and read back what the tables read: whole, cut short at every value, and from a
// table version before their first.
#include <gtest/gtest.h>

#include <functional>

#include "EntityTestSupport.h"
#include "../src/EntExDataFiling.h"
#include "../src/KvOutlineFiling.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/FiledValuePacking.h"
#include "cad/PackingFiler.h"
#include "cad/ValueListFiler.h"
#include "suite/entities/EntExDataManager.h"

using namespace tessarel::suite::entities;
using tessarel::cad::FiledValues;
using tessarel::cad::ValueListFiler;
using enttest::filedByTable;

namespace {

// Lets readWith take either the straight reader or readByTable. T cannot be deduced from a plain
// function passed as a std::function, so the calls spell out readWith<T>.
template <class T>
using Filing = std::function<void(AcDbDwgFiler*, T&)>;

template <class T>
FiledValues filedWith(void (*fileOut)(AcDbDwgFiler*, const T&), const T& data)
{
    ValueListFiler out(AcDb::kCopyFiler);
    fileOut(&out, data);
    return out.takeValues();
}

// Runs the same writer as filedWith, but into a filer that packs as it goes. The result must equal
// packing the finished value list afterwards.
template <class T>
std::string packedWith(void (*fileOut)(AcDbDwgFiler*, const T&), const T& data)
{
    tessarel::cad::PackedBytes packed;
    tessarel::cad::PackingFiler out(packed);
    fileOut(&out, data);
    return packed.take();
}

// The resolver answers a null id for every handle, so reading needs no drawing behind it.
ValueListFiler reader(FiledValues values)
{
    return ValueListFiler(std::move(values), AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
}

// What a read left: the members as the table files them again, and the filer's status.
struct Read {
    FiledValues values;
    // Compared apart from the values, so a difference in whether bg is present shows by itself.
    bool hasBg = false;
    Acad::ErrorStatus status = Acad::eOk;
    bool operator==(const Read&) const = default;
};

// The two overloads let readWith serve both data types; an outline has no bg, so its answer is
// constant.
bool hasBg(const EntExData& data) { return data.bg != nullptr; }
bool hasBg(const KvOutline&) { return false; }

// Reading starts from data already there, so that what a read keeps or replaces shows.
template <class T>
Read readWith(const Filing<T>& in, T (*previous)(), const FiledValues& values)
{
    T data = previous();
    // The filer is kept as a named object because its status is asked for after the read.
    ValueListFiler filer = reader(values);
    in(&filer, data);
    return {filedByTable(data), hasBg(data), filer.filerStatus()};
}

// Gives the table's codec the same signature as the straight readers, so one helper can run both.
template <class T>
void readByTable(AcDbDwgFiler* filer, T& data)
{
    FieldCodec<T>::dwgIn(filer, data);
}

// Filed straight and by the table, every case gives the same values (packed straight by the undo
// record's filer, their packing), and reading them (or any first part of them) straight leaves
// what reading by the table leaves.
template <class T>
void expectAsTheTable(void (*fileOut)(AcDbDwgFiler*, const T&), void (*fileIn)(AcDbDwgFiler*, T&), T (*before)(),
                      const std::vector<std::pair<const char*, T>>& cases)
{
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        const FiledValues values = filedByTable(data);
        // Fatal on a mismatch, because the reads below all start from these values and would only
        // repeat the failure.
        ASSERT_EQ(filedWith(fileOut, data), values);
        EXPECT_EQ(packedWith(fileOut, data), tessarel::cad::packFiledValues(values));
        EXPECT_EQ(readWith<T>(fileIn, before, values), readWith<T>(readByTable<T>, before, values));
        // The line above shows that both readers agree; this one shows that a full read also
        // restores the data, which two readers wrong in the same way would not.
        EXPECT_EQ(readWith<T>(fileIn, before, values).values, values);
        // Each shorter prefix is tried, from none at all to one value missing. Three values give
        // cuts of 0, 1 and 2; the full length is covered above. The status is compared too, so
        // both readers must fail alike.
        for (std::size_t n = 0; n < values.size(); ++n) {
            SCOPED_TRACE(n);
            const FiledValues cut(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(readWith<T>(fileIn, before, cut), readWith<T>(readByTable<T>, before, cut));
        }
    }
}

// Under a table version before the first, nothing is read.
template <class T>
void expectNothingReadBeforeTheFirstVersion(void (*fileIn)(AcDbDwgFiler*, T&), T (*before)(), const T& filed)
{
    // Filed before the scope below begins, so the input is a normal full list and just the reading
    // falls under version 0.
    const FiledValues values = filedByTable(filed);
    FiledVersionScope scope(0);
    const Read straight = readWith<T>(fileIn, before, values);
    EXPECT_EQ(straight, readWith<T>(readByTable<T>, before, values));
    // The target must still be what before() makes. Both sides are filed inside the scope, so they
    // are compared under the same version.
    EXPECT_EQ(straight.values, filedByTable(before()));
}

// Fills bg, the bound and the axis members with values the cases do not use, so a member that a
// read skips shows up as a leftover. A fresh object is built for each read.
EntExData previous()
{
    EntExData data;
    auto dot = std::make_unique<CBGDotForCal>();
    dot->SetBG(-5.0, 7.0);
    data.bg = std::move(dot);
    data.hasBound = true;
    data.bound.add(AcGePoint3d(9, 9, 9), 0.25);
    data.hasAxis = true;
    data.axisText = L"旧";
    data.axis1 = data.axis2 = data.axis3 = data.axis4 = 99;
    return data;
}

// The last case must stach the most members: the version test takes back() as its sample, so new
// cases belong before it.
std::vector<std::pair<const char*, EntExData>> exDataCases()
{
    std::vector<std::pair<const char*, EntExData>> all;
    all.emplace_back("as constructed", EntExData{});

    auto withBg = [](std::unique_ptr<CBGExData> bg) {
        bg->SetMostBG(3600.5, -1200.0);
        EntExData data;
        data.bg = std::move(bg);
        return data;
    };
    auto dot = std::make_unique<CBGDotForCal>();
    dot->SetBG(-50.0, 3550.25);
    all.emplace_back("dot elevations", withBg(std::move(dot)));
    auto line = std::make_unique<CBGLineForCal>();
    line->SetBG(1.0, 2.0, 3.0, 4.0);
    all.emplace_back("line elevations", withBg(std::move(line)));
    auto joints = std::make_unique<CBGLine_JDForCal>();
    // The two lists have different lengths, three and one, so a reader that used one count for
    // both would go wrong.
    AcGeDoubleArray di, ding;
    for (double v : {0.0, -300.0, 1e-9})
        di.append(v);
    ding.append(2900.0);
    joints->SetBG(di, ding);
    all.emplace_back("elevations at joints", withBg(std::move(joints)));
    auto area = std::make_unique<CBGAreaForCal>();
    area->SetBG(AcGePoint3d(0, 0, 100), AcGePoint3d(6000, 0, 120), AcGePoint3d(0, 4000, 90));
    all.emplace_back("area elevations", withBg(std::move(area)));

    EntExData bound;
    bound.hasBound = true;
    bound.bound.add(AcGePoint3d(0, 0, 0));
    // A bulge of -1 is a clockwise half circle, and the 0.414 below is close to a quarter circle.
    // The coordinates mix fractions, a negative and 1e12 to show any loss of precision.
    bound.bound.add(AcGePoint3d(6000.5, -0.125, 3.0), -1.0);
    bound.bound.add(AcGePoint3d(1e12, 4000, -2.5), 0.414);
    all.emplace_back("closed outline with arcs", std::move(bound));

    // hasBound is left as constructed although the outline has a point, so flag and outline must
    // be carried independently.
    EntExData open;
    open.bound.closed = false;
    open.bound.add(AcGePoint3d(1, 2, 3));
    all.emplace_back("open outline, not flagged", std::move(open));

    EntExData axis;
    axis.hasAxis = true;
    axis.axisText = L"A-1/③轴";
    axis.axis1 = 0;
    axis.axis2 = 2147483647;
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    axis.axis3 = -2147483647 - 1;
    axis.axis4 = 12;
    all.emplace_back("axis position", std::move(axis));

    EntExData everything = withBg(std::make_unique<CBGDotForCal>());
    everything.hasBound = true;
    everything.bound.add(AcGePoint3d(-1, -1, 0), 1.0);
    everything.hasAxis = true;
    everything.axisText = L"轴";
    everything.axis3 = 5;
    all.emplace_back("every member", std::move(everything));
    return all;
}

std::vector<std::pair<const char*, KvOutline>> outlineCases()
{
    std::vector<std::pair<const char*, KvOutline>> all;
    all.emplace_back("empty, closed", KvOutline{});
    all.emplace_back("empty, open", KvOutline{{}, false});
    KvOutline point;
    point.add(AcGePoint3d(-250, 250, 0));
    all.emplace_back("one vertex", point);
    KvOutline arcs;
    arcs.add(AcGePoint3d(0, 0, 0));
    arcs.add(AcGePoint3d(6000.5, -0.125, 3.0), -1.0);
    arcs.add(AcGePoint3d(1e12, 4000, -2.5), 0.414);
    arcs.add(AcGePoint3d(0, 4000, 0), 1e-12);
    // The outline is copied into the list, so opening it on the next line leaves this case closed.
    all.emplace_back("closed with arcs", arcs);
    arcs.closed = false;
    all.emplace_back("open with arcs", arcs);
    return all;
}

// Open, with two vertices and a bulge. Reading the one-vertex case over it must shrink the list,
// and reading a closed case must turn the flag.
KvOutline previousOutline()
{
    KvOutline outline{{}, false};
    outline.add(AcGePoint3d(9, 9, 9), 0.25);
    outline.add(AcGePoint3d(8, 8, 8));
    return outline;
}

} // namespace

TEST(ExDataFiling, FiledStraightIsWhatTheTableFilesAndReadsBackAsTheTableReads)
{
    expectAsTheTable<EntExData>(dwgOutExData, dwgInExData, previous, exDataCases());
}

TEST(ExDataFiling, ReadUnderATableVersionBeforeTheFirstReadsNothingAsTheTable)
{
    // The temporary list lives until the end of this full expression, so the reference to its last
    // case stays valid throughout the call.
    expectNothingReadBeforeTheFirstVersion<EntExData>(dwgInExData, previous, exDataCases().back().second);
}

TEST(OutlineFiling, FiledStraightIsWhatTheTableFilesAndReadsBackAsTheTableReads)
{
    expectAsTheTable<KvOutline>(dwgOutOutline, dwgInOutline, previousOutline, outlineCases());
}

TEST(OutlineFiling, ReadUnderATableVersionBeforeTheFirstReadsNothingAsTheTable)
{
    expectNothingReadBeforeTheFirstVersion<KvOutline>(dwgInOutline, previousOutline, outlineCases().back().second);
}
