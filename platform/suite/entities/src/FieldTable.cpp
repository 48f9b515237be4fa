/*
 * Holds the parts of the field codecs that need no template: checked DXF reading and the effect of
 * a transformation on a value by its role. makeFieldTransform works out scale and mirroring once,
 * and the codecs then use them for each field.
 */
#include "suite/entities/FieldTable.h"

#include <cmath>

namespace tessarel::suite::entities {

Acad::ErrorStatus readDxfItem(AcDbDxfFiler* filer, int expectedCode, resbuf& item)
{
    if (Acad::ErrorStatus es = filer->readItem(&item); es != Acad::eOk)
        return filer->setError(es, L"Error: missing item %d", expectedCode);
    if (item.restype != expectedCode)
        return filer->setError(Acad::eBadDxfSequence, L"Error: item %d where %d belongs", int(item.restype),
                               expectedCode);
    return Acad::eOk;
}

FieldTransform makeFieldTransform(const AcGeMatrix3d& matrix)
{
    return FieldTransform{matrix, matrix.scale(), matrix.det() < 0.0};
}

void FieldCodec<double>::transform(double& v, const FieldTransform& t, FieldRole role)
{
    switch (role) {
    case FieldRole::Plain: break;
    case FieldRole::Length: v *= t.scale; break;
    case FieldRole::Bulge:
        // The bulge's sign is the side its arc lies on, so mirroring flips it; scaling leaves the
        // ratio alone.
        if (t.mirroring)
            v = -v;
        break;
    case FieldRole::Angle: {
        // The angle goes through the matrix as a direction: 0 under a quarter turn becomes (0, 1)
        // and reads back as pi/2.
        AcGeVector3d dir(std::cos(v), std::sin(v), 0.0);
        dir.transformBy(t.matrix);
        v = std::atan2(dir.y, dir.x);
        break;
    }
    }
}

void FieldCodec<AcGeVector3d>::transform(AcGeVector3d& v, const FieldTransform& t, FieldRole)
{
    const double before = v.length();
    v.transformBy(t.matrix);
    const double after = v.length();
    // Only unit vectors are kept at unit length: at scale 2, (1, 0, 0) stays while (3, 0, 0)
    // becomes (6, 0, 0).
    if (after > 0.0 && std::abs(before - 1.0) < 1e-9)
        v = v / after;
}

Acad::ErrorStatus CountCodec::dxfIn(AcDbDxfFiler* f, std::size_t& n)
{
    resbuf item;
    Acad::ErrorStatus es = readDxfItem(f, 91, item);
    // A failed read or a negative count gives 0, as the cast would turn -1 into a huge size.
    n = es == Acad::eOk && item.resval.rlong > 0 ? static_cast<std::size_t>(item.resval.rlong) : 0;
    return es;
}

} // namespace tessarel::suite::entities
