#pragma once
// Filing of a record held through a pointer to its base class (a member's elevation records): the
// pointer files the record's kind first (0 for none), then the record its base's fields and its
// kind's own. The base declares GetKind, Clone and the virtual *OwnFields; the codec of its
// pointer derives from KindedRecordCodec and makes an empty record of a filed kind.
#include <memory>
#include <typeinfo>

#include "suite/entities/FieldTable.h"

// In the base class: its own fields and the filing every kind overrides; a kind moves nothing under
// a transformation unless it says so.
#define TESSAREL_KINDED_RECORD_BASE_DECLARE(BASE)                                                                    \
    static const tessarel::suite::entities::FieldTable<BASE>& fieldTable();                                        \
    virtual void dwgOutOwnFields(AcDbDwgFiler* filer) const;                                                         \
    virtual void dwgInOwnFields(AcDbDwgFiler* filer);                                                                \
    virtual void dxfOutOwnFields(AcDbDxfFiler* filer) const;                                                         \
    virtual Acad::ErrorStatus dxfInOwnFields(AcDbDxfFiler* filer);                                                   \
    virtual bool copyOwnFieldsFrom(const BASE& source, const tessarel::suite::entities::IdCopy& ids);                \
    virtual void transformOwnFields(const tessarel::suite::entities::FieldTransform&) {}

// Defines the base's filing: its own table.
#define TESSAREL_KINDED_RECORD_BASE_FILING(BASE)                                                                     \
    void BASE::dwgOutOwnFields(AcDbDwgFiler* filer) const                                                            \
    {                                                                                                                \
        tessarel::suite::entities::FieldCodec<BASE>::dwgOut(filer, *this);                                           \
    }                                                                                                                \
    void BASE::dwgInOwnFields(AcDbDwgFiler* filer)                                                                   \
    {                                                                                                                \
        tessarel::suite::entities::FieldCodec<BASE>::dwgIn(filer, *this);                                            \
    }                                                                                                                \
    void BASE::dxfOutOwnFields(AcDbDxfFiler* filer) const                                                            \
    {                                                                                                                \
        tessarel::suite::entities::FieldCodec<BASE>::dxfOut(filer, *this);                                           \
    }                                                                                                                \
    Acad::ErrorStatus BASE::dxfInOwnFields(AcDbDxfFiler* filer)                                                      \
    {                                                                                                                \
        return tessarel::suite::entities::FieldCodec<BASE>::dxfIn(filer, *this);                                     \
    }                                                                                                                \
    bool BASE::copyOwnFieldsFrom(const BASE& source, const tessarel::suite::entities::IdCopy& ids)                   \
    {                                                                                                                \
        return tessarel::suite::entities::FieldCodec<BASE>::copy(*this, source, ids);                                \
    }

// In the class of a kind of BASE: its copy and its own filing.
#define TESSAREL_KINDED_RECORD_DECLARE(CLASS_NAME, BASE)                                                             \
    std::unique_ptr<BASE> Clone() const override { return std::make_unique<CLASS_NAME>(*this); }                    \
    static const tessarel::suite::entities::FieldTable<CLASS_NAME>& fieldTable();                                  \
    void dwgOutOwnFields(AcDbDwgFiler* filer) const override;                                                        \
    void dwgInOwnFields(AcDbDwgFiler* filer) override;                                                               \
    void dxfOutOwnFields(AcDbDxfFiler* filer) const override;                                                        \
    Acad::ErrorStatus dxfInOwnFields(AcDbDxfFiler* filer) override;                                                  \
    /* source is of this class: the codec copies only a record of the same class */                                 \
    bool copyOwnFieldsFrom(const BASE& source, const tessarel::suite::entities::IdCopy& ids) override

// Defines a kind's filing: the fields of BASE first, then the kind's own table.
#define TESSAREL_KINDED_RECORD_FILING(KIND, BASE)                                                                    \
    void KIND::dwgOutOwnFields(AcDbDwgFiler* filer) const                                                            \
    {                                                                                                                \
        BASE::dwgOutOwnFields(filer);                                                                                \
        tessarel::suite::entities::FieldCodec<KIND>::dwgOut(filer, *this);                                           \
    }                                                                                                                \
    void KIND::dwgInOwnFields(AcDbDwgFiler* filer)                                                                   \
    {                                                                                                                \
        BASE::dwgInOwnFields(filer);                                                                                 \
        tessarel::suite::entities::FieldCodec<KIND>::dwgIn(filer, *this);                                            \
    }                                                                                                                \
    void KIND::dxfOutOwnFields(AcDbDxfFiler* filer) const                                                            \
    {                                                                                                                \
        BASE::dxfOutOwnFields(filer);                                                                                \
        tessarel::suite::entities::FieldCodec<KIND>::dxfOut(filer, *this);                                           \
    }                                                                                                                \
    Acad::ErrorStatus KIND::dxfInOwnFields(AcDbDxfFiler* filer)                                                      \
    {                                                                                                                \
        if (Acad::ErrorStatus es = BASE::dxfInOwnFields(filer); es != Acad::eOk)                                     \
            return es;                                                                                               \
        return tessarel::suite::entities::FieldCodec<KIND>::dxfIn(filer, *this);                                     \
    }                                                                                                                \
    bool KIND::copyOwnFieldsFrom(const BASE& source, const tessarel::suite::entities::IdCopy& ids)                   \
    {                                                                                                                \
        return BASE::copyOwnFieldsFrom(source, ids) &&                                                               \
               tessarel::suite::entities::FieldCodec<KIND>::copy(*this, static_cast<const KIND&>(source), ids);      \
    }

namespace tessarel::suite::entities {

// The codec of std::unique_ptr<Base>, which derives from it and declares
// `static std::unique_ptr<Base> make(int kind)` (null for a kind it does not know).
template <class Base>
struct KindedRecordCodec {
    using Codec = FieldCodec<std::unique_ptr<Base>>;

    template <class Filer>
    static void dwgOut(Filer* f, const std::unique_ptr<Base>& p)
    {
        FieldCodec<int>::dwgOut(f, p ? p->GetKind() : 0);
        if (p)
            p->dwgOutOwnFields(f);
    }

    static void dwgIn(AcDbDwgFiler* f, std::unique_ptr<Base>& p)
    {
        int kind = 0;
        FieldCodec<int>::dwgIn(f, kind);
        p = Codec::make(kind);
        if (p)
            p->dwgInOwnFields(f);
    }

    template <class Filer>
    static void dxfOut(Filer* f, const std::unique_ptr<Base>& p)
    {
        FieldCodec<int>::dxfOut(f, p ? p->GetKind() : 0);
        if (p)
            p->dxfOutOwnFields(f);
    }

    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, std::unique_ptr<Base>& p)
    {
        int kind = 0;
        if (Acad::ErrorStatus es = FieldCodec<int>::dxfIn(f, kind); es != Acad::eOk)
            return es;
        p = Codec::make(kind);
        return p ? p->dxfInOwnFields(f) : Acad::eOk;
    }

    static void transform(std::unique_ptr<Base>& p, const FieldTransform& t, FieldRole)
    {
        if (p)
            p->transformOwnFields(t);
    }

    // The record of the source's kind with its fields; false where filing would not give that
    // back (a kind that makes no record, or a record of another class).
    static bool copy(std::unique_ptr<Base>& to, const std::unique_ptr<Base>& from, const IdCopy& ids)
    {
        to = Codec::make(from ? from->GetKind() : 0);
        if (!from)
            return !to;
        if (!to || typeid(*to) != typeid(*from))
            return false;
        return to->copyOwnFieldsFrom(*from, ids);
    }
};

} // namespace tessarel::suite::entities
