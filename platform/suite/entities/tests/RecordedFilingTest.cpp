// Every class of the library files, reads, copies, moves and writes DXF as it did when the digests
// below were recorded: the contents every class is given, and the same filed values with members
// changed at random (other numbers, texts, handles, counts and table versions, lists cut short)
// read into a new entity, read failures included. A digest covers the read status and filed
// values of each case, of its copy and of its moved form, and the drawing and DXF files of all
// cases with what reading the DXF file back gives.
#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "EntityTestSupport.h"
#include "SampleEntities.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePlane.h"
#include "cad/FiledValueJson.h"
#include "suite/entities/KvAcLiang.h"

using namespace enttest;
using tessarel::cad::FiledKind;
using tessarel::cad::FiledValue;
using tessarel::cad::FiledValues;

namespace {

// Turns the filing behaviour of a class into one 64-bit digest and compares it with a recorded
// value. For each class a sample entity is filed into a value list, Changer derives altered lists
// from it, and each list is read into a new entity whose filed values, copy and moved form are
// added to one long text. Entities that read successfully also go into a drawing, whose DWG and
// DXF bytes end the text. As the digest covers everything in sequence, the number of cases, their
// order and the order of random draws are all part of what was recorded.
constexpr int kChangedCases = 36;

// Folds the bytes into h by xor and then multiplication, with unsigned wrap-around at 64 bits. The
// start value comes from the caller, so a hash can be continued. Reading each byte as unsigned
// char keeps bytes from 0x80 up from being sign-extended before the xor.
std::uint64_t fnv(std::uint64_t h, std::string_view bytes)
{
    for (unsigned char c : bytes)
        h = (h ^ c) * 0x100000001b3ull;
    return h;
}

std::string textOf(const FiledValues& values)
{
    std::string text;
    for (const FiledValue& v : values) {
        tessarel::cad::appendFiledValueJson(v, text);
        text += ',';
    }
    return text;
}

// Files the object into a list and appends the status of the write as one extra last value, so
// that a changed status alters the digest even if the values stay the same. A caller that wants
// only the filed contents has to drop that last value.
FiledValues filed(const AcDbObject& object)
{
    tessarel::cad::ValueListFiler filer(AcDb::kCopyFiler);
    const Acad::ErrorStatus es = object.dwgOutFields(&filer);
    FiledValues values = filer.takeValues();
    FiledValue status;
    status.integer = static_cast<std::int64_t>(es);
    values.push_back(status);
    return values;
}

// Changes values of the list at random, each keeping its kind, and now and then cuts it short.
class Changer {
public:
    Changer(std::uint64_t seed, std::vector<std::uint64_t> handles) : rng_(seed), handles_(std::move(handles)) {}

    // Values, then integers too, then counts and versions too, which shift what follows or
    // make the list read as older or newer, and lists cut short.
    enum class Reach { Values, Integers, Structure };

    // Works on its own copy of the list, so the caller's sample stays intact. Table versions
    // change only under Structure, and integers stay put under Values. The draw for the share
    // comes first in the condition, so a number is used up for each value whether or not it may
    // change. With a share of 1 every value allowed by the reach changes.
    FiledValues changed(FiledValues values, Reach reach)
    {
        const unsigned share = 1 + pick(6); // one value in `share` changes
        for (FiledValue& v : values)
            if (pick(share) == 0 && (reach != Reach::Values || !isInteger(v.kind)) &&
                (reach == Reach::Structure || v.kind != FiledKind::UInt16))
                change(v);
        // The new length is drawn from 0 to size - 1, so a cut list always loses at least one
        // value and may end up empty.
        if (reach == Reach::Structure && pick(3) == 0 && !values.empty())
            values.resize(pick(static_cast<unsigned>(values.size())));
        return values;
    }

private:
    // A range test on the enumerators: it depends on their order in FiledKind, so a kind inserted
    // between Int8 and UInt64 would count as an integer too.
    static bool isInteger(FiledKind kind) { return kind >= FiledKind::Int8 && kind <= FiledKind::UInt64; }
    // Gives a number from 0 to n - 1, or 0 without drawing when n is 0. The plain remainder is
    // repeatable across standard libraries, which the standard distributions are not.
    unsigned pick(unsigned n) { return n ? static_cast<unsigned>(rng_() % n) : 0; }
    double real()
    {
        static const double kReals[] = {0.0, -0.0, 1.0, -1.0, 0.5, 300.0, -600.0, 1e6, 123456.789, -1e-9, 2.5e17};
        if (pick(2))
            return kReals[pick(std::size(kReals))];
        // Yields values from -15625 to 15625 in steps of 1/64, each of which a double holds
        // exactly.
        return (static_cast<double>(rng_() % 2000001) - 1000000.0) / 64.0;
    }

    void change(FiledValue& v)
    {
        // Besides plain names the texts hold quotes, a backslash and a line break, which need
        // escaping, and a character outside the basic plane, which takes two units where wchar_t
        // has 16 bits.
        static const wchar_t* kTexts[] = {L"", L"A", L"KL1(2) 300*600", L"2C20", L"梁", L"框架梁 KL-3",
                                          L"a\"b\\c\nd", L"𝄞x", L"很长的名称很长的名称很长的名称很长的名称很长的名称很长的名称很长的名称"};
        switch (v.kind) {
        case FiledKind::Bool: v.integer = pick(2); break;
        case FiledKind::UInt16: v.integer = pick(5); break; // table versions: older, current, newer
        case FiledKind::Int8: case FiledKind::Int16: case FiledKind::Int32: case FiledKind::Int64:
            // The range is -3 to 10, so negative counts and indices occur as well as small valid
            // ones.
            v.integer = static_cast<std::int64_t>(pick(14)) - 3;
            break;
        case FiledKind::UInt8: case FiledKind::UInt32: case FiledKind::UInt64: v.integer = pick(9); break;
        case FiledKind::Double: v.real[0] = real(); break;
        case FiledKind::Point2d: case FiledKind::Point3d: case FiledKind::Vector2d: case FiledKind::Vector3d:
        case FiledKind::Scale3d:
            // All three components are drawn even for the two-dimensional kinds, whose third one
            // is then set back to 0.
            for (double& r : v.real)
                r = real();
            if (v.kind == FiledKind::Point2d || v.kind == FiledKind::Vector2d)
                v.real[2] = 0.0;
            break;
        case FiledKind::String: v.text = kTexts[pick(std::size(kTexts))]; break;
        case FiledKind::Handle: case FiledKind::HardOwnershipId: case FiledKind::SoftOwnershipId:
        case FiledKind::HardPointerId: case FiledKind::SoftPointerId:
            // About one reference in three becomes null; the others name one of the handles given
            // to the constructor.
            v.integer = pick(3) == 0 || handles_.empty() ? 0 : static_cast<std::int64_t>(handles_[pick(handles_.size())]);
            break;
        // Resizes to between 0 and 3 bytes: a longer chunk keeps its first bytes, and a shorter
        // one is filled up with 0x5A.
        case FiledKind::BinaryChunk: case FiledKind::Bytes: v.bytes.resize(pick(4), 0x5A); break;
        }
    }

    // One generator serves all cases of a class, so each draw depends on those before it. An
    // added, removed or reordered draw shifts everything that follows and with it the digest.
    std::mt19937_64 rng_;
    std::vector<std::uint64_t> handles_;
};

// Digests of the classes' filing, recorded from the filing as it stood.
const std::map<std::string, std::uint64_t>& recordedDigests()
{
    // The keys must match ClassCase::name, by which the test looks them up. Each row has the form
    // the test prints when TESSAREL_RECORD_FILING is set.
    static const std::map<std::string, std::uint64_t> digests = {
        {"CKvAcEntity", 0xd9c067507c10af22ull},
        {"CKvAcLineEnt", 0xd3739999c2c42466ull},
        {"CKvAcOneLineEnt", 0xbfc471a976ca490bull},
        {"CKvAcTrimableEnt", 0xa717b5c97a88826bull},
        {"CKvAcMultiLineEnt", 0xbbd7340487ab3d2cull},
        {"CKvAcDotEnt", 0x2c571b91fa2581a4ull},
        {"CKvAcDotPolyEnt", 0x69d0255614d5eef2ull},
        {"CKvAcAreaEnt", 0x59139af3db59126eull},
        {"CKvAcLiang", 0x06c06bd66f3c8e8dull},
        {"CKvAcLianLiang", 0xc422f9b979879abdull},
        {"CKvAcAnLiang", 0xbd20c4b726d8e217ull},
        {"CKvAcQuanLiang", 0x5daf954f6a4f6b7eull},
        {"CKvAcLiangKua", 0x06d67464e67ffb7cull},
        {"CKvAcLiangZZ", 0xac1a3150e37d5675ull},
        {"CKvAcPole", 0xf46ca5b52a6e4ffdull},
        {"CKvAcWall", 0x9fbdc7b2bc25cedaull},
        {"CKvAcMKQ", 0xbecb24618dbd45b2ull},
        {"CKvAcWallDerocate", 0x1e578842c9f56af6ull},
        {"CKvAcDuJi", 0xa560d9d17701e641ull},
        {"CKvAcTiaoJi", 0xff6173ae7108377full},
        {"CKvAcJiChuLine", 0x670b7cbc92a23581ull},
        {"CKvAcJiChuDot", 0xc08153301c8d79b1ull},
        {"CKvAcMtjc", 0xad2d6c6ca03d6894ull},
        {"CKvAcPitOfWell", 0xd2bd394cd95a8dc6ull},
        {"CKvAcBan", 0x1d115b8495080f44ull},
        {"CKvAcBanHole", 0xb94d976ef4d474bbull},
        {"CKvAcDwhEnt", 0x353de6fe2847babdull},
        {"CKvAcDoor", 0xa83250c2dd9fbe32ull},
        {"CKvAcWindow", 0x8e740bd6c8572e03ull},
        {"CKvAcQiangHole", 0x16001d6b12edb67aull},
        {"CKvAcPc", 0xad108b0b31728691ull},
        {"CKvAcPc_Diff", 0x03f3a5f88a7c3b7aull},
        {"CKvAcSGD", 0x9dded54e0da19950ull},
        {"CKvAcHeXinQu", 0x195ab59eb6924c07ull},
        {"CKvAcSteelBarEnt", 0x279b57daa6854c23ull},
        {"CKvAcBanJin", 0x6831f30cb5783d6full},
        {"CKvAcBanKBFJ", 0x4799f317c588b5ecull},
        {"CKvAcZZSteel", 0xc14add1340a2f105ull},
        {"CKvAcFloorBoard", 0xe3de7f32ba99ba7cull},
        {"CKvAcDiaoJin", 0x5ebfc0834e61f18eull},
        {"CKvAcZJGJ", 0x46ac3db7f353cf2eull},
        {"CKvAcQTJJ", 0x9873d6ff1db100a0ull},
        {"CKvAcChengJin", 0x194881ca3e30e2b0ull},
        {"CKvAcChengJin_FB", 0x8ea0c1aa0a263ef7ull},
        {"CKvAcFSJ", 0x6eff951f974ac2afull},
        {"CKvAcUXFBJ", 0x743c1cb149aaad0cull},
        {"CKvAcBanJinArea", 0x727305f74799b203ull},
        {"CKvAcKcEntContainer", 0x57e0d1c109375e2cull},
        {"CKvAcWinBan_Diff", 0xd9e43d013e57f0b6ull},
        {"CKvAcDwhFrame", 0x6fdd812990a64b9bull},
        {"CKvAcMenDuo", 0x74ec65bd06e06f0dull},
        {"CKvAcGuoLiang", 0xabf0437176e1c9d6ull},
        {"CKvAcTWindow", 0x86e8715d5e7af47full},
        {"CKvAcJieYe", 0x5c0df9413de62103ull},
        {"CKvAcJiaYe_QQ", 0xfaf1270c47c364d0ull},
        {"CKvAcJiaYe_QB", 0xab9a6475a0e33c17ull},
        {"CKvAcJiaYe_LB", 0xc2d574cbf1cd51f2ull},
        {"CKvAcPoleDerocate", 0xf80e72b0ca61e567ull},
        {"CKvAcBwc", 0x2fc853326312341cull},
        {"CKvAcLiangDerocate", 0x25e68401b4fafc5aull},
        {"CKvAcCeiling", 0x8f5536631184f3b4ull},
        {"CKvAcRoof", 0x72e4a9f4928b01a2ull},
        {"CKvAcBaseRoom", 0xd26840de230d9446ull},
        {"CKvAcSTJSJ", 0x3705d8f2898808a3ull},
        {"CKvAcDkw", 0xfd294cf662e00129ull},
        {"CKvAcWQWBX", 0x6f6aeec3bd5f9649ull},
        {"CKvAcQBan", 0xf017b84fa8d9fe07ull},
        {"CKvAcGBan", 0x73f74d3f38897088ull},
        {"CKvAcTiBan", 0x921ecf721d295856ull},
    };
    return digests;
}

class RecordedFilingTest : public EntityTest, public ::testing::WithParamInterface<ClassCase> {
protected:
    std::string fileText(const std::string& name) const
    {
        // Binary mode keeps line ends as they are on disk, so the digest sees the exact bytes of
        // the file.
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The contents the sample gives, in a drawing with one other member that ids may name.
    FiledValues sampleValues(std::vector<std::uint64_t>& handles)
    {
        auto* other = new CKvAcLiang;
        populate(other);
        // Appending gives this member its handle, which goes to the caller as a valid target for
        // changed references. The sample itself is only filed and never joins the drawing.
        handles.push_back(append(other).handle());
        std::unique_ptr<CKvAcEntity> sample(CKvAcEntity::cast(GetParam().desc()->create()));
        populate(sample.get());
        FiledValues values = filed(*sample);
        // Removes the write status that filed appended; left in, it would be read as a surplus
        // value of the entity.
        values.pop_back();
        return values;
    }

    // Reads the list into a new entity of the class under test and adds the outcome to digestText
    // before looking at the status. A failed read therefore still counts, with the position it
    // stopped at and the members it had filled by then; only afterwards is null returned.
    std::unique_ptr<CKvAcEntity> readInto(const FiledValues& values, std::string& digestText)
    {
        std::unique_ptr<CKvAcEntity> entity(CKvAcEntity::cast(GetParam().desc()->create()));
        AcDbDatabase* database = db.get();
        // Handles in the list are resolved against the test's drawing, where the member appended
        // by sampleValues can be found.
        tessarel::cad::ValueListFiler in(values, AcDb::kFileFiler, [database](AcDbHandle handle) {
            AcDbObjectId id;
            database->getAcDbObjectId(id, false, handle);
            return id;
        });
        const Acad::ErrorStatus es = entity->dwgInFields(&in);
        digestText += "read " + std::to_string(static_cast<int>(es)) + " at " + std::to_string(in.position()) + ":";
        digestText += textOf(filed(*entity));
        if (es != Acad::eOk)
            return nullptr;
        return entity;
    }
};

TEST_P(RecordedFilingTest, EveryCaseFilesAsRecorded)
{
    ASSERT_NE(GetParam().desc(), nullptr);
    std::vector<std::uint64_t> handles;
    const FiledValues sample = sampleValues(handles);
    // Seeding from the class name gives each class its own sequence, independent of which tests
    // run and in what order.
    Changer changer(fnv(0xcbf29ce484222325ull, GetParam().name), handles);
    // The right-hand factor applies first: scaling by 1.5 about (10, 20), then a turn of 0.3
    // radians about (100, 50). The mirrored form below adds a reflection across the plane x = 0,
    // which reverses orientation.
    AcGeMatrix3d moved = AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis, AcGePoint3d(100, 50, 0)) *
                         AcGeMatrix3d::scaling(1.5, AcGePoint3d(10, 20, 0));
    const AcGeMatrix3d mirrored =
        AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0))) * moved;

    using Reach = Changer::Reach;
    const Reach reaches[] = {Reach::Structure, Reach::Values, Reach::Integers, Reach::Values};
    // Then every table's version in turn read as each older one: the lines added since skipped,
    // in nested records too.
    std::vector<FiledValues> cases{sample};
    // Counting from 1, the reaches come as Values, Integers, Values, Structure and repeat; 36
    // cases make 18, 9 and 9 of them. Each starts from the unchanged sample, so changes do not
    // pile up.
    for (int i = 1; i <= kChangedCases; ++i)
        cases.push_back(changer.changed(sample, reaches[i % 4]));
    // A table version of 2 adds two cases, with 0 and 1 in its place, while a version of 0 adds
    // none. Just one value differs from the sample in each of these.
    for (std::size_t at = 0; at < sample.size(); ++at)
        if (sample[at].kind == FiledKind::UInt16)
            for (std::int64_t older = 0; older < sample[at].integer; ++older) {
                cases.push_back(sample);
                cases.back()[at].integer = older;
            }
    std::string text;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        text += "\ncase " + std::to_string(i) + " ";
        std::unique_ptr<CKvAcEntity> entity = readInto(cases[i], text);
        // A case that failed to read has already left its text in the digest, but it gets no copy
        // or moved form and stays out of the drawing.
        if (!entity)
            continue;
        std::unique_ptr<CKvAcEntity> copy(CKvAcEntity::cast(GetParam().desc()->create()));
        text += "\ncopy " + std::to_string(static_cast<int>(copy->copyFrom(entity.get()))) + ":" + textOf(filed(*copy));
        // The transformation works on a separate entity because the one that was read is appended
        // below and must reach the files unmoved.
        std::unique_ptr<CKvAcEntity> turned(CKvAcEntity::cast(GetParam().desc()->create()));
        turned->copyFrom(entity.get());
        // Odd cases take the mirrored matrix and even ones the plain one, so the sample itself,
        // case 0, is never mirrored.
        text += "\nmoved " + std::to_string(static_cast<int>(turned->transformBy(i % 2 ? mirrored : moved))) + ":" +
                textOf(filed(*turned));
        // Release gives up the unique_ptr's ownership, so the entity is not deleted at the end of
        // the loop body while the drawing holds it.
        append(entity.release());
    }
    ASSERT_EQ(db->saveAs(file("cases.dwg").c_str()), Acad::eOk);
    ASSERT_EQ(db->dxfOut(file("cases.dxf").c_str()), Acad::eOk);
    text += "\ndrawing:" + fileText("cases.dwg") + "\ndxf:" + fileText("cases.dxf");
    reloadedFromDxf(AcDbObjectId());
    // The loop's local copy is out of scope by now; this one is the fixture's member. Saving it as
    // a drawing puts what survived the DXF round trip into the digest as file bytes.
    ASSERT_EQ(copy->saveAs(file("from-dxf.dwg").c_str()), Acad::eOk);
    text += "\nfrom dxf:" + fileText("from-dxf.dwg");

    const std::uint64_t digest = fnv(0xcbf29ce484222325ull, text);
    const auto recorded = recordedDigests().find(GetParam().name);
    // Printing comes before the assertions, so a class without a row still yields its line for the
    // table. The comparison runs in this mode too, so a changed digest is printed and also fails.
    if (std::getenv("TESSAREL_RECORD_FILING"))
        std::printf("        {\"%s\", 0x%016llxull},\n", GetParam().name, static_cast<unsigned long long>(digest));
    ASSERT_NE(recorded, recordedDigests().end()) << GetParam().name;
    EXPECT_EQ(digest, recorded->second) << GetParam().name;
}

// The lambda names each case after its class, so a failure shows the class and a filter can pick
// it. GoogleTest allows only letters, digits and underscores in such names, and they must be
// unique.
INSTANTIATE_TEST_SUITE_P(EveryClass, RecordedFilingTest, ::testing::ValuesIn(allEntityClasses()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
