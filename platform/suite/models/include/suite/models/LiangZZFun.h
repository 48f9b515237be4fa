#pragma once
// The plane-notation store of a beam support object (CKvAcLiangZZ): one label set per span.
#include "cad/AcDbObjectId.h"
#include "mfc/CString.h"

class NDataModelDataSet;

namespace LiangZZFun {

// Row r (from 1) of the caller's table gets, in the table's fields, the labels of span r - 1;
// rows beyond the spans and fields a span never set stay as they are. Nonzero when read.
int GetDataFrom(AcDbObjectId support, NDataModelDataSet* table);
// Writes back: span r - 1 takes row r's cells in the table's fields, an empty cell removing the
// label. The table stays the caller's. Nonzero when written.
int FillDataSet2Obj(AcDbObjectId support, const NDataModelDataSet* table);
// One label of one span (from 0); empty text removes it. Nonzero when written.
int SetFieldValue(AcDbObjectId support, int span, const CString& field, const CString& text);
// The span text of the centralised notation: "(n)", "(nA)" with one cantilever end, "(nB)"
// with both (cantileverType bits 1 start, 2 end).
CString GetJZBZKuaInfo(int spanCount, int cantileverType);
// Refreshes the centralised notation carried in the support's name: the component's name, and,
// when show is nonzero, a line feed and the span text (the user's when given). Answers the
// component name followed by the span text.
CString UpdateJZBZInfo(AcDbObjectId support, int show);

} // namespace LiangZZFun
