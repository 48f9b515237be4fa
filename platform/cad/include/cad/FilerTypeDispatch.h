#pragma once
// Code filing many values calls the writes and reads of the platform's own filers directly, inline,
// once it knows the filer is one of them: the type test is one comparison, where every value
// through the filer's table is a call that cannot be inlined. The platform's own; not for module code.
#include "cad/DrawingFileFiler.h"
#include "cad/DxfFilers.h"
#include "cad/PackingFiler.h"
#include "cad/ValueTapeFiler.h"

namespace tessarel::cad {

// Calls file(filer) with the filer as the undo record's filer or the drawing file's when it is
// one, whose writes are then called directly, and as a filer of any type otherwise.
template <class File>
decltype(auto) withFilerType(AcDbDwgFiler* filer, File file)
{
    if (PackingFiler* packing = PackingFiler::of(filer))
        return file(packing);
    if (DrawingFileFiler* drawing = DrawingFileFiler::of(filer))
        return file(drawing);
    return file(filer);
}

// Calls read(filer) with the filer as the drawing file's tape filer when it is one, whose reads
// are then called directly, and as a filer of any type otherwise.
template <class Read>
decltype(auto) withReaderType(AcDbDwgFiler* filer, Read read)
{
    if (ValueTapeFiler* tape = ValueTapeFiler::of(filer))
        return read(tape);
    return read(filer);
}

// Calls write(filer) with the filer as the DXF text writer when it is one, whose number writes are
// then made inline, and as a filer of any type otherwise.
template <class Write>
decltype(auto) withDxfWriterType(AcDbDxfFiler* filer, Write write)
{
    if (DxfTextWriter* writer = DxfTextWriter::of(filer))
        return write(writer);
    return write(filer);
}

} // namespace tessarel::cad
