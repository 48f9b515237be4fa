#pragma once
// Declarative filing of the entity library. Every class lists its own members once, in a field
// table; one generic routine files any table through a DWG filer (drawing file, copy, undo) and
// through a DXF filer, and one moves the geometric members under a transformation. A member's
// filed form and its DXF group code follow from its C++ type (FieldCodec below); nested records
// (vertices, spans, haunch records) file through their own tables. Filing out through the undo
// record's filer, or the drawing file's, calls its writes directly: a table files out through
// any of these filer types, told apart once a table; reading a drawing file's object through its tape filer calls its reads
// directly the same way, and so does writing DXF text through the DXF writer.
#include <algorithm>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "cad/AcDbFiler.h"
#include "cad/AcDbHandle.h"
#include "cad/AcDbObjectId.h"
#include "cad/DrawingFileFiler.h"
#include "cad/DxfFilers.h"
#include "cad/FilerTypeDispatch.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "cad/PackingFiler.h"
#include "cad/ValueTapeFiler.h"
#include "mfc/CString.h"
#include "suite/entities/FlatMap.h"

namespace tessarel::suite::entities {

using PackingFiler = tessarel::cad::PackingFiler;
using DrawingFileFiler = tessarel::cad::DrawingFileFiler;
using ValueTapeFiler = tessarel::cad::ValueTapeFiler;
using DxfTextWriter = tessarel::cad::DxfTextWriter;

// How transformBy treats a member. Plain members do not move; Length scales with the
// transformation; Bulge changes sign under a mirroring; Angle turns with the XY rotation.
enum class FieldRole { Plain, Length, Bulge, Angle };

using tessarel::cad::withDxfWriterType;
using tessarel::cad::withFilerType;
using tessarel::cad::withReaderType;

// What a codec's transform needs to know of the transformation.
struct FieldTransform {
    const AcGeMatrix3d& matrix;
    double scale;   // uniform scale factor
    bool mirroring; // determinant below zero
};

Acad::ErrorStatus readDxfItem(AcDbDxfFiler* filer, int expectedCode, resbuf& item);

// What an id becomes in a copy: the id a copy filer gives back for it (the object of its handle in
// the database the copy reads ids from).
using IdCopy = std::function<AcDbObjectId(const AcDbObjectId&)>;

template <class V, class = void>
struct FieldCodec;

template <class V>
concept DirectlyCopied = requires(V& to, const V& from, const IdCopy& ids) {
    { FieldCodec<V>::copy(to, from, ids) } -> std::same_as<bool>;
};

// Outside any table every member is read.
inline constexpr Adesk::UInt16 kEveryFiledVersion = 0xFFFF;

// One table line: the member, its name (a comment in DXF), how it transforms, the table version
// that first filed it, and its codec (the member type's, or one that files it otherwise to DWG).
template <class Owner, class V, class Codec = FieldCodec<V>>
struct FieldLine {
    const wchar_t* name;
    V Owner::*member;
    FieldRole role = FieldRole::Plain;
    Adesk::UInt16 since = 1;

    template <class Filer>
    void dwgOut(const Owner& o, Filer* f) const
    {
        Codec::dwgOut(f, o.*member);
    }
    template <class Filer>
    void dwgIn(Owner& o, Filer* f) const
    {
        Codec::dwgIn(f, o.*member);
    }
    template <class Filer>
    void dxfOut(const Owner& o, Filer* f) const
    {
        Codec::dxfOut(f, o.*member);
    }
    Acad::ErrorStatus dxfIn(Owner& o, AcDbDxfFiler* f) const { return Codec::dxfIn(f, o.*member); }
    void transform(Owner& o, const FieldTransform& t) const { Codec::transform(o.*member, t, role); }
    // Gives the copy the member as filing it out and in would, without the filed values; false
    // when the member's type cannot be copied so (the copy is then filed).
    bool copy(Owner& to, const Owner& from, const IdCopy& ids) const
    {
        if constexpr (requires(V& t, const V& s, const IdCopy& i) { { Codec::copy(t, s, i) } -> std::same_as<bool>; })
            return Codec::copy(to.*member, from.*member, ids);
        else
            return false;
    }
};

// A class's table: its lines in filing order. Filing the whole table runs the lines one after
// another with their codecs inlined (one call a table, not one a member).
template <class Owner>
class FieldTable {
public:
    FieldTable() : filing_(std::make_unique<Lines<>>()) {}
    template <class... V, class... Codec>
    FieldTable(FieldLine<Owner, V, Codec>... lines)
        : filing_(std::make_unique<Lines<FieldLine<Owner, V, Codec>...>>(std::move(lines)...))
    {
    }

    // Every line.
    void dwgOut(const Owner& o, AcDbDwgFiler* f) const
    {
        withFilerType(f, [&](auto* filer) { filing_->dwgOut(o, filer); });
    }
    void dwgOut(const Owner& o, PackingFiler* f) const { filing_->dwgOut(o, f); }
    void dwgOut(const Owner& o, DrawingFileFiler* f) const { filing_->dwgOut(o, f); }
    void dxfOut(const Owner& o, AcDbDxfFiler* f) const
    {
        withDxfWriterType(f, [&](auto* filer) { filing_->dxfOut(o, filer); });
    }
    void dxfOut(const Owner& o, DxfTextWriter* f) const { filing_->dxfOut(o, f); }
    void transform(Owner& o, const FieldTransform& t) const { filing_->transform(o, t); }
    // The lines a table of version `filed` holds; reading DXF stops at the first item that fails.
    void dwgIn(Owner& o, AcDbDwgFiler* f, Adesk::UInt16 filed) const
    {
        withReaderType(f, [&](auto* filer) { filing_->dwgIn(o, filer, filed); });
    }
    void dwgIn(Owner& o, ValueTapeFiler* f, Adesk::UInt16 filed) const { filing_->dwgIn(o, f, filed); }
    Acad::ErrorStatus dxfIn(Owner& o, AcDbDxfFiler* f, Adesk::UInt16 filed) const { return filing_->dxfIn(o, f, filed); }
    // False at the first line of that version that cannot be copied directly.
    bool copy(Owner& to, const Owner& from, const IdCopy& ids, Adesk::UInt16 version) const
    {
        return filing_->copy(to, from, ids, version);
    }

private:
    struct Filing {
        virtual ~Filing() = default;
        virtual void dwgOut(const Owner&, AcDbDwgFiler*) const = 0;
        virtual void dwgOut(const Owner&, PackingFiler*) const = 0;
        virtual void dwgOut(const Owner&, DrawingFileFiler*) const = 0;
        virtual void dwgIn(Owner&, AcDbDwgFiler*, Adesk::UInt16 filed) const = 0;
        virtual void dwgIn(Owner&, ValueTapeFiler*, Adesk::UInt16 filed) const = 0;
        virtual void dxfOut(const Owner&, AcDbDxfFiler*) const = 0;
        virtual void dxfOut(const Owner&, DxfTextWriter*) const = 0;
        virtual Acad::ErrorStatus dxfIn(Owner&, AcDbDxfFiler*, Adesk::UInt16 filed) const = 0;
        virtual void transform(Owner&, const FieldTransform&) const = 0;
        virtual bool copy(Owner&, const Owner&, const IdCopy&, Adesk::UInt16 version) const = 0;
    };

    template <class... L>
    struct Lines final : Filing {
        explicit Lines(L... l) : lines(std::move(l)...) {}
        std::tuple<L...> lines;

        void dwgOut(const Owner& o, AcDbDwgFiler* f) const override { fileOut(o, f); }
        void dwgOut(const Owner& o, PackingFiler* f) const override { fileOut(o, f); }
        void dwgOut(const Owner& o, DrawingFileFiler* f) const override { fileOut(o, f); }
        template <class Filer>
        void fileOut(const Owner& o, Filer* f) const
        {
            std::apply([&](const L&... l) { (l.dwgOut(o, f), ...); }, lines);
        }
        void dwgIn(Owner& o, AcDbDwgFiler* f, Adesk::UInt16 filed) const override { fileIn(o, f, filed); }
        void dwgIn(Owner& o, ValueTapeFiler* f, Adesk::UInt16 filed) const override { fileIn(o, f, filed); }
        template <class Filer>
        void fileIn(Owner& o, Filer* f, Adesk::UInt16 filed) const
        {
            std::apply([&](const L&... l) { ((l.since <= filed ? l.dwgIn(o, f) : void()), ...); }, lines);
        }
        void dxfOut(const Owner& o, AcDbDxfFiler* f) const override { writeOut(o, f); }
        void dxfOut(const Owner& o, DxfTextWriter* f) const override { writeOut(o, f); }
        template <class Filer>
        void writeOut(const Owner& o, Filer* f) const
        {
            std::apply([&](const L&... l) { (l.dxfOut(o, f), ...); }, lines);
        }
        Acad::ErrorStatus dxfIn(Owner& o, AcDbDxfFiler* f, Adesk::UInt16 filed) const override
        {
            Acad::ErrorStatus es = Acad::eOk;
            std::apply([&](const L&... l) { (void)(... && (l.since > filed || (es = l.dxfIn(o, f)) == Acad::eOk)); },
                       lines);
            return es;
        }
        void transform(Owner& o, const FieldTransform& t) const override
        {
            std::apply([&](const L&... l) { (l.transform(o, t), ...); }, lines);
        }
        bool copy(Owner& to, const Owner& from, const IdCopy& ids, Adesk::UInt16 version) const override
        {
            return std::apply([&](const L&... l) { return (true && ... && (l.since > version || l.copy(to, from, ids))); },
                              lines);
        }
    };

    std::unique_ptr<const Filing> filing_;
};

// One table line with the member type's codec.
template <class Owner, class V>
FieldLine<Owner, V> field(const wchar_t* name, V Owner::*member, FieldRole role = FieldRole::Plain)
{
    return {name, member, role, 1};
}

// The same with a codec that files the member to DWG filers otherwise (derived from the type's).
template <class Codec, class Owner, class V>
FieldLine<Owner, V, Codec> fieldFiledBy(const wchar_t* name, V Owner::*member, FieldRole role = FieldRole::Plain)
{
    return {name, member, role, 1};
}

// A member added to a table after its first version: files written before `version` lack it, so
// reading them leaves the member as constructed.
template <class Owner, class V, class Codec>
FieldLine<Owner, V, Codec> addedIn(Adesk::UInt16 version, FieldLine<Owner, V, Codec> f)
{
    f.since = version;
    return f;
}

// The version of the table being read, which nested records (filed inside their owner's table
// and without a version of their own) follow. Only this library reads it, and it is loaded with
// the program (or its two bytes fit the room kept for a library opened later): an access is one
// load at a fixed offset, not a call to find the library's block.
inline thread_local Adesk::UInt16 tFiledTableVersion __attribute__((tls_model("initial-exec"))) = kEveryFiledVersion;

struct FiledVersionScope {
    explicit FiledVersionScope(Adesk::UInt16 filed) : saved(tFiledTableVersion) { tFiledTableVersion = filed; }
    ~FiledVersionScope() { tFiledTableVersion = saved; }
    FiledVersionScope(const FiledVersionScope&) = delete;
    FiledVersionScope& operator=(const FiledVersionScope&) = delete;
    Adesk::UInt16 saved;
};

// The generic routines. A table is filed after its version; reading a newer version answers
// eMakeMeProxy so the object is kept as a proxy, and reading an older one skips the members
// added since.
template <class Owner, class Filer>
Acad::ErrorStatus dwgOutTableThrough(const FieldTable<Owner>& table, const Owner& owner, Filer* filer,
                                     Adesk::UInt16 version)
{
    filer->writeUInt16(version);
    table.dwgOut(owner, filer);
    return filer->filerStatus();
}

template <class Owner>
Acad::ErrorStatus dwgOutTable(const FieldTable<Owner>& table, const Owner& owner, AcDbDwgFiler* filer,
                              Adesk::UInt16 version)
{
    return withFilerType(filer, [&](auto* f) { return dwgOutTableThrough(table, owner, f, version); });
}

template <class Owner, class Filer>
Acad::ErrorStatus dwgInTableThrough(const FieldTable<Owner>& table, Owner& owner, Filer* filer, Adesk::UInt16 version)
{
    Adesk::UInt16 filed = 0;
    filer->readUInt16(&filed);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    if (filed > version)
        return Acad::eMakeMeProxy;
    FiledVersionScope scope(filed);
    table.dwgIn(owner, filer, filed);
    return filer->filerStatus();
}

template <class Owner>
Acad::ErrorStatus dwgInTable(const FieldTable<Owner>& table, Owner& owner, AcDbDwgFiler* filer,
                             Adesk::UInt16 version)
{
    return withReaderType(filer, [&](auto* f) { return dwgInTableThrough(table, owner, f, version); });
}

template <class Owner, class Filer>
Acad::ErrorStatus dxfOutTableThrough(const FieldTable<Owner>& table, const Owner& owner, Filer* filer,
                                     Adesk::UInt16 version)
{
    filer->writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(version));
    table.dxfOut(owner, filer);
    return filer->filerStatus();
}

template <class Owner>
Acad::ErrorStatus dxfOutTable(const FieldTable<Owner>& table, const Owner& owner, AcDbDxfFiler* filer,
                              Adesk::UInt16 version)
{
    return withDxfWriterType(filer, [&](auto* f) { return dxfOutTableThrough(table, owner, f, version); });
}

// A class's subclass marker, its name known when compiled: the DXF writer copies the line made then.
template <std::size_t N>
void dxfOutSubclassMarker(AcDbDxfFiler* filer, const tessarel::cad::dxf::KnownText<N>& name)
{
    filer->writeItem(AcDb::kDxfSubclass, name.wide);
}
template <std::size_t N>
void dxfOutSubclassMarker(DxfTextWriter* filer, const tessarel::cad::dxf::KnownText<N>& name)
{
    filer->writeKnownText(AcDb::kDxfSubclass, name);
}

// The marker of the class, then its table.
template <class Owner, std::size_t N>
Acad::ErrorStatus dxfOutSubclassTable(const FieldTable<Owner>& table, const Owner& owner, AcDbDxfFiler* filer,
                                      const tessarel::cad::dxf::KnownText<N>& name, Adesk::UInt16 version)
{
    return withDxfWriterType(filer, [&](auto* f) {
        dxfOutSubclassMarker(f, name);
        return dxfOutTableThrough(table, owner, f, version);
    });
}

template <class Owner>
Acad::ErrorStatus dxfInTable(const FieldTable<Owner>& table, Owner& owner, AcDbDxfFiler* filer,
                             Adesk::UInt16 version)
{
    resbuf item;
    if (Acad::ErrorStatus es = readDxfItem(filer, AcDb::kDxfInt16, item); es != Acad::eOk)
        return es;
    if (item.resval.rint > version)
        return Acad::eMakeMeProxy;
    const auto filed = static_cast<Adesk::UInt16>(item.resval.rint);
    FiledVersionScope scope(filed);
    if (Acad::ErrorStatus es = table.dxfIn(owner, filer, filed); es != Acad::eOk)
        return es;
    return filer->filerStatus();
}

// The direct copy of a table: what dwgInTable reads from what dwgOutTable wrote, both of this
// version; false, the copy part done, when a member cannot be copied so.
template <class Owner>
bool copyTable(const FieldTable<Owner>& table, Owner& to, const Owner& from, const IdCopy& ids,
               Adesk::UInt16 version)
{
    FiledVersionScope scope(version);
    return table.copy(to, from, ids, version);
}

template <class Owner>
void transformTable(const FieldTable<Owner>& table, Owner& owner, const FieldTransform& t)
{
    table.transform(owner, t);
}

FieldTransform makeFieldTransform(const AcGeMatrix3d& matrix);

// --- codecs -------------------------------------------------------------------------------

struct NoTransform {
    template <class V>
    static void transform(V&, const FieldTransform&, FieldRole) {}
};

// A value filed whole: what is read back equals what was written.
struct ValueCopy {
    template <class V>
    static bool copy(V& to, const V& from, const IdCopy&)
    {
        to = from;
        return true;
    }
};

// Reads the next DXF item, which must carry the code, into v through take(item); answers the
// reader's status, v untouched unless it is eOk.
template <class V, class Take>
Acad::ErrorStatus dxfInItem(AcDbDxfFiler* f, int code, V& v, Take take)
{
    resbuf item;
    Acad::ErrorStatus es = readDxfItem(f, code, item);
    if (es == Acad::eOk)
        v = take(item);
    return es;
}

template <>
struct FieldCodec<int> : NoTransform, ValueCopy {
    template <class Filer>
    static void dwgOut(Filer* f, int v) { f->writeInt32(v); }
    template <class Filer>
    static void dwgIn(Filer* f, int& v)
    {
        Adesk::Int32 r = 0;
        if (f->readInt32(&r) == Acad::eOk)
            v = r;
    }
    template <class Filer>
    static void dxfOut(Filer* f, int v) { f->writeItem(AcDb::kDxfInt32, static_cast<Adesk::Int32>(v)); }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, int& v)
    {
        return dxfInItem(f, AcDb::kDxfInt32, v, [](const resbuf& item) { return item.resval.rlong; });
    }
};

template <>
struct FieldCodec<bool> : NoTransform, ValueCopy {
    template <class Filer>
    static void dwgOut(Filer* f, bool v) { f->writeBool(v); }
    template <class Filer>
    static void dwgIn(Filer* f, bool& v) { f->readBool(&v); }
    template <class Filer>
    static void dxfOut(Filer* f, bool v) { f->writeItem(AcDb::kDxfBool, v); }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, bool& v)
    {
        return dxfInItem(f, AcDb::kDxfBool, v, [](const resbuf& item) { return item.resval.rint != 0; });
    }
};

template <>
struct FieldCodec<double> : ValueCopy {
    template <class Filer>
    static void dwgOut(Filer* f, double v) { f->writeDouble(v); }
    template <class Filer>
    static void dwgIn(Filer* f, double& v) { f->readDouble(&v); }
    template <class Filer>
    static void dxfOut(Filer* f, double v) { f->writeItem(AcDb::kDxfReal, v); }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, double& v)
    {
        return dxfInItem(f, AcDb::kDxfReal, v, [](const resbuf& item) { return item.resval.rreal; });
    }
    static void transform(double& v, const FieldTransform& t, FieldRole role);
};

template <>
struct FieldCodec<CString> : NoTransform {
    template <class Filer>
    static void dwgOut(Filer* f, const CString& v) { f->writeString(v.GetString()); }
    // Read into room the thread keeps (most texts are too long for a string's own room), then
    // given to the member in place: one string made for a text read, not three.
    template <class Filer>
    static void dwgIn(Filer* f, CString& v)
    {
        thread_local std::wstring text __attribute__((tls_model("initial-exec")));
        text.clear();
        if (f->readString(text) == Acad::eOk)
            v = text.c_str();
    }
    template <class Filer>
    static void dxfOut(Filer* f, const CString& v) { f->writeItem(AcDb::kDxfXTextString, v.GetString()); }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, CString& v)
    {
        return dxfInItem(f, AcDb::kDxfXTextString, v,
                         [](const resbuf& item) { return CString(item.resval.rstring ? item.resval.rstring : L""); });
    }
    // Filed as a C string: the text up to its first null character.
    static bool copy(CString& to, const CString& from, const IdCopy&)
    {
        to = CString(from.GetString());
        return true;
    }
};

template <>
struct FieldCodec<AcGePoint3d> : ValueCopy {
    template <class Filer>
    static void dwgOut(Filer* f, const AcGePoint3d& v) { f->writePoint3d(v); }
    template <class Filer>
    static void dwgIn(Filer* f, AcGePoint3d& v) { f->readPoint3d(&v); }
    template <class Filer>
    static void dxfOut(Filer* f, const AcGePoint3d& v) { f->writeItem(AcDb::kDxfXCoord, v); }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, AcGePoint3d& v)
    {
        return dxfInItem(f, AcDb::kDxfXCoord, v, [](const resbuf& item) {
            return AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
        });
    }
    static void transform(AcGePoint3d& v, const FieldTransform& t, FieldRole) { v.transformBy(t.matrix); }
};

template <>
struct FieldCodec<AcGeVector3d> : ValueCopy {
    template <class Filer>
    static void dwgOut(Filer* f, const AcGeVector3d& v) { f->writeVector3d(v); }
    template <class Filer>
    static void dwgIn(Filer* f, AcGeVector3d& v) { f->readVector3d(&v); }
    template <class Filer>
    static void dxfOut(Filer* f, const AcGeVector3d& v)
    {
        f->writeItem(static_cast<AcDb::DxfCode>(11), AcGePoint3d(v.x, v.y, v.z));
    }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, AcGeVector3d& v)
    {
        return dxfInItem(f, 11, v, [](const resbuf& item) {
            return AcGeVector3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
        });
    }
    // Directions keep unit length when they had it.
    static void transform(AcGeVector3d& v, const FieldTransform& t, FieldRole);
};

template <>
struct FieldCodec<AcDbHandle> : NoTransform, ValueCopy {
    template <class Filer>
    static void dwgOut(Filer* f, const AcDbHandle& v) { f->writeAcDbHandle(v); }
    template <class Filer>
    static void dwgIn(Filer* f, AcDbHandle& v) { f->readAcDbHandle(&v); }
    template <class Filer>
    static void dxfOut(Filer* f, const AcDbHandle& v) { f->writeItem(AcDb::kDxfArbHandle, v); }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, AcDbHandle& v)
    {
        return dxfInItem(f, AcDb::kDxfArbHandle, v, [](const resbuf& item) {
            return AcDbHandle(item.resval.rstring ? item.resval.rstring : L"");
        });
    }
};

// Ids file as soft pointers: they name other objects of the drawing. A DXF reader cannot map a
// handle of the file to an id of the object's database here, so an id read from DXF is null.
template <>
struct FieldCodec<AcDbObjectId> : NoTransform {
    template <class Filer>
    static void dwgOut(Filer* f, const AcDbObjectId& v) { f->writeSoftPointerId(AcDbSoftPointerId(v)); }
    template <class Filer>
    static void dwgIn(Filer* f, AcDbObjectId& v)
    {
        AcDbSoftPointerId id;
        if (f->readSoftPointerId(&id) == Acad::eOk)
            v = id;
    }
    template <class Filer>
    static void dxfOut(Filer* f, const AcDbObjectId& v) { f->writeItem(AcDb::kDxfSoftPointerId, v); }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, AcDbObjectId& v)
    {
        resbuf item;
        v = AcDbObjectId();
        return readDxfItem(f, AcDb::kDxfSoftPointerId, item);
    }
    static bool copy(AcDbObjectId& to, const AcDbObjectId& from, const IdCopy& ids)
    {
        to = ids(from);
        return true;
    }
};

// A count, then the elements.
struct CountCodec {
    template <class Filer>
    static void dwgOut(Filer* f, std::size_t n) { f->writeInt32(static_cast<Adesk::Int32>(n)); }
    template <class Filer>
    static std::size_t dwgIn(Filer* f)
    {
        Adesk::Int32 n = 0;
        if (f->readInt32(&n) != Acad::eOk || n < 0)
            return 0;
        return static_cast<std::size_t>(n);
    }
    template <class Filer>
    static void dxfOut(Filer* f, std::size_t n)
    {
        f->writeItem(static_cast<AcDb::DxfCode>(91), static_cast<Adesk::Int32>(n));
    }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, std::size_t& n);
    // Takes room for the elements of a count read (one read from a damaged file only up to a
    // bound), in one allocation instead of growing through several.
    template <class C>
    static void reserve(C& c, std::size_t n)
    {
        c.reserve(std::min<std::size_t>(n, 64));
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    using E = FieldCodec<V>;
    template <class Filer>
    static void dwgOut(Filer* f, const std::vector<V>& v)
    {
        CountCodec::dwgOut(f, v.size());
        for (const auto& e : v)
            E::dwgOut(f, e);
    }
    template <class Filer>
    static void dwgIn(Filer* f, std::vector<V>& v)
    {
        v.clear();
        std::size_t n = CountCodec::dwgIn(f);
        CountCodec::reserve(v, n);
        for (std::size_t i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
            v.emplace_back();
            E::dwgIn(f, v.back());
        }
    }
    template <class Filer>
    static void dxfOut(Filer* f, const std::vector<V>& v)
    {
        CountCodec::dxfOut(f, v.size());
        for (const auto& e : v)
            E::dxfOut(f, e);
    }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, std::vector<V>& v)
    {
        v.clear();
        std::size_t n = 0;
        Acad::ErrorStatus es = CountCodec::dxfIn(f, n);
        for (std::size_t i = 0; i < n && es == Acad::eOk; ++i) {
            v.emplace_back();
            es = E::dxfIn(f, v.back());
        }
        return es;
    }
    static void transform(std::vector<V>& v, const FieldTransform& t, FieldRole role)
    {
        for (auto& e : v)
            E::transform(e, t, role);
    }
    static bool copy(std::vector<V>& to, const std::vector<V>& from, const IdCopy& ids)
        requires DirectlyCopied<V>
    {
        to.clear();
        for (const auto& e : from) {
            to.emplace_back();
            if (!E::copy(to.back(), e, ids))
                return false;
        }
        return true;
    }
};

// A map files as its count, then each key and value in key order; reading puts each pair in as
// `m[k] = v` does. Any map type with std::map's interface for these files alike.
template <class M>
struct MapCodec : NoTransform {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    // A map that keeps its entries in one array takes room for the count read.
    static void reserve(M& m, std::size_t n)
    {
        if constexpr (requires { m.reserve(n); })
            CountCodec::reserve(m, n);
    }
    template <class Filer>
    static void dwgOut(Filer* f, const M& m)
    {
        CountCodec::dwgOut(f, m.size());
        for (const auto& [k, v] : m) {
            FieldCodec<K>::dwgOut(f, k);
            FieldCodec<V>::dwgOut(f, v);
        }
    }
    template <class Filer>
    static void dwgIn(Filer* f, M& m)
    {
        m.clear();
        std::size_t n = CountCodec::dwgIn(f);
        reserve(m, n);
        for (std::size_t i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
            K k{};
            V v{};
            FieldCodec<K>::dwgIn(f, k);
            FieldCodec<V>::dwgIn(f, v);
            m[std::move(k)] = std::move(v);
        }
    }
    template <class Filer>
    static void dxfOut(Filer* f, const M& m)
    {
        CountCodec::dxfOut(f, m.size());
        for (const auto& [k, v] : m) {
            FieldCodec<K>::dxfOut(f, k);
            FieldCodec<V>::dxfOut(f, v);
        }
    }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, M& m)
    {
        m.clear();
        std::size_t n = 0;
        Acad::ErrorStatus es = CountCodec::dxfIn(f, n);
        reserve(m, n);
        for (std::size_t i = 0; i < n && es == Acad::eOk; ++i) {
            K k{};
            V v{};
            es = FieldCodec<K>::dxfIn(f, k);
            if (es == Acad::eOk)
                es = FieldCodec<V>::dxfIn(f, v);
            m[std::move(k)] = std::move(v);
        }
        return es;
    }
    static bool copy(M& to, const M& from, const IdCopy& ids)
        requires DirectlyCopied<K> && DirectlyCopied<V>
    {
        to.clear();
        reserve(to, from.size());
        for (const auto& [k, v] : from) {
            K key{};
            V value{};
            if (!FieldCodec<K>::copy(key, k, ids) || !FieldCodec<V>::copy(value, v, ids))
                return false;
            to[std::move(key)] = std::move(value);
        }
        return true;
    }
};

template <class K, class V>
struct FieldCodec<std::map<K, V>> : MapCodec<std::map<K, V>> {};

template <class K, class V, std::size_t FirstRoom>
struct FieldCodec<FlatMap<K, V, FirstRoom>> : MapCodec<FlatMap<K, V, FirstRoom>> {};

template <class V>
struct FieldCodec<std::set<V>> : NoTransform {
    template <class Filer>
    static void dwgOut(Filer* f, const std::set<V>& s) { FieldCodec<std::vector<V>>::dwgOut(f, {s.begin(), s.end()}); }
    template <class Filer>
    static void dwgIn(Filer* f, std::set<V>& s)
    {
        std::vector<V> v;
        FieldCodec<std::vector<V>>::dwgIn(f, v);
        s = std::set<V>(v.begin(), v.end());
    }
    template <class Filer>
    static void dxfOut(Filer* f, const std::set<V>& s) { FieldCodec<std::vector<V>>::dxfOut(f, {s.begin(), s.end()}); }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, std::set<V>& s)
    {
        std::vector<V> v;
        Acad::ErrorStatus es = FieldCodec<std::vector<V>>::dxfIn(f, v);
        s = std::set<V>(v.begin(), v.end());
        return es;
    }
    static bool copy(std::set<V>& to, const std::set<V>& from, const IdCopy& ids)
        requires DirectlyCopied<V>
    {
        to.clear();
        for (const auto& e : from) {
            V value{};
            if (!FieldCodec<V>::copy(value, e, ids))
                return false;
            to.insert(value);
        }
        return true;
    }
};

// A record type R with `static const FieldTable<R>& fieldTable()` files through its table.
template <class R>
struct FieldCodec<R, std::void_t<decltype(R::fieldTable())>> {
    template <class Filer>
    static void dwgOut(Filer* f, const R& r) { R::fieldTable().dwgOut(r, f); }
    template <class Filer>
    static void dwgIn(Filer* f, R& r) { R::fieldTable().dwgIn(r, f, tFiledTableVersion); }
    template <class Filer>
    static void dxfOut(Filer* f, const R& r) { R::fieldTable().dxfOut(r, f); }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, R& r) { return R::fieldTable().dxfIn(r, f, tFiledTableVersion); }
    static void transform(R& r, const FieldTransform& t, FieldRole) { R::fieldTable().transform(r, t); }
    static bool copy(R& to, const R& from, const IdCopy& ids) { return R::fieldTable().copy(to, from, ids, tFiledTableVersion); }
};

// An owned object of the entity library (a span, a haunch record, elevation data) files through
// its class's own filing members: dwgOutOwnFields, dwgInOwnFields, dxfOutOwnFields,
// dxfInOwnFields and transformOwnFields; a null pointer files as an empty one.
template <class T>
struct FieldCodec<std::unique_ptr<T>> {
    template <class Filer>
    static void dwgOut(Filer* f, const std::unique_ptr<T>& p)
    {
        if (p)
            p->dwgOutOwnFields(f);
        else
            T().dwgOutOwnFields(f);
    }
    static void dwgIn(AcDbDwgFiler* f, std::unique_ptr<T>& p)
    {
        p = std::make_unique<T>();
        p->dwgInOwnFields(f);
    }
    template <class Filer>
    static void dxfOut(Filer* f, const std::unique_ptr<T>& p)
    {
        if (p)
            p->dxfOutOwnFields(f);
        else
            T().dxfOutOwnFields(f);
    }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, std::unique_ptr<T>& p)
    {
        p = std::make_unique<T>();
        return p->dxfInOwnFields(f);
    }
    static void transform(std::unique_ptr<T>& p, const FieldTransform& t, FieldRole)
    {
        if (p)
            p->transformOwnFields(t);
    }
    // An object that copies its own fields directly (copyOwnFieldsFrom); an empty one reads as
    // a new one.
    static bool copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, const IdCopy& ids)
        requires requires(T& t, const T& s, const IdCopy& i) { { t.copyOwnFieldsFrom(s, i) } -> std::same_as<bool>; }
    {
        to = std::make_unique<T>();
        return !from || to->copyOwnFieldsFrom(*from, ids);
    }
};

} // namespace tessarel::suite::entities
