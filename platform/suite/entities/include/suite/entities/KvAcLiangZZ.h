#pragma once
// The support object of a recognised beam and its spans. The support object owns its spans
// (numbered from 0 in line order); a span carries its chord along the beam line, its outline,
// width and cantilever bits, the support dimensions of its ends and the plane-notation values
// of its fields with their error marks.
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "cad/AcGePoint3dArray.h"
#include "suite/entities/FlatMap.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvOutline.h"
#include "suite/geometry/GeBorder.h"

class CParms;
class NDataModelDataSet;

class CKvAcLiangKua : public CKvAcEntity {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcLiangKua);

    // Places of a span where a group of notation values is drawn and can be clicked: 0 start,
    // 1 middle and 2 end above the span (the side left of its direction), 3 middle, 4 start and
    // 5 end below it. A foundation beam (flag 1) has its top groups below and its bottom groups
    // above, so the two sides swap.
    enum { kPlaceCount = 6 };
    // The rebar positions among those places: top bars at the start, middle and end support,
    // bottom bars, and the two places only foundation beams show (-1: none).
    enum GJPOS { GJPOS_NONE = -1, GJPOS_ZZZ = 0, GJPOS_KZ = 1, GJPOS_YZZ = 2, GJPOS_3 = 3, GJPOS_XB = 4, GJPOS_5 = 5 };
    // Depth of a place's band beyond the span's side, drawing units (a guess of the stand-in:
    // about two label lines).
    static constexpr double kPlaceDepth = 2.0 * kKvLabelHeight;

    CKvAcLiangKua();
    // The fourth value is unused (callers pass 0.0).
    CKvAcLiangKua(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double unused);

    AcGePoint3d GetBeginPoint() const { return m_begin; }
    AcGePoint3d GetEndPoint() const { return m_end; }
    double GetBulge() const { return m_bulge; }
    void SetBeginPoint(const AcGePoint3d& pt) { m_begin = pt; }
    void SetEndPoint(const AcGePoint3d& pt) { m_end = pt; }
    void SetBulge(double bulge) { m_bulge = bulge; }
    CGeBorder GetBorder() const;

    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    // The outline along the span's beams; nonzero when it has one.
    int GetPolyKua(AcDbPolyline& poly) const;
    // The same outline as stored, without a polyline made of it (empty when there is none).
    const tessarel::suite::entities::KvOutline& PolyKua() const { return m_poly; }
    void SetPolyKua(const AcDbPolyline& poly);
    int GetBound(AcDbPolyline& poly) const override;

    // Cantilever bits: 1 the span is the cantilever at the line's start, 2 at its end.
    int GetXTLX() const { return m_xtlx; }
    void SetXTLX(int bits) { m_xtlx = bits; }

    // Support dimensions: A1 behind and A2 ahead of the start, A3 behind and A4 ahead of the end.
    double GetA1() const { return m_a[0]; }
    double GetA2() const { return m_a[1]; }
    double GetA3() const { return m_a[2]; }
    double GetA4() const { return m_a[3]; }
    void SetA1(double a) { m_a[0] = a; }
    void SetA2(double a) { m_a[1] = a; }
    void SetA3(double a) { m_a[2] = a; }
    void SetA4(double a) { m_a[3] = a; }

    // Notation values by field name (exact, case-sensitive).
    void AddValue(const CString& field, const CString& value);
    // Nonzero and the value when the field has one; value untouched otherwise.
    int GetValue(const CString& field, CString& value) const;
    CString GetValue(const CString& field) const;
    void RemoveValue(const CString& field);
    // All fields with their values, in field-name order.
    void GetParms(CParms& parms) const;
    // Room at the first value for the fields a span's notation fills.
    using ValueMap = tessarel::suite::entities::FlatMap<CString, CString, 24>;
    const ValueMap& Values() const { return m_values; }
    void SetFieldError(const CString& field);
    void RemoveFieldError(const CString& field);
    int HasFieldError(const CString& field) const;
    // Swaps the notation values, error marks and table marks with another span's.
    void SwapValues(CKvAcLiangKua& other);

    // Selected places: mask 2^(place + 1); 0 clears.
    void SetSelectedPos(int mask) { m_selected = mask; }
    int GetSelectedPos() const { return m_selected; }
    // Selected as a whole (drawn highlighted).
    void SetSelected(int selected) { m_wholeSelected = selected; }
    int IsSelected() const { return m_wholeSelected; }

    // The place hit by a point (0..5), -1 when none.
    int GetClickPos(int foundation, const AcGePoint3d& pt) const;
    // Whether the place is one of the span's (0..5).
    int IsPosShow(int foundation, int place) const;
    // The four corners of a place's band (start inner, end inner, end outer, start outer);
    // 0 for a place that does not exist.
    int GetGJRect(int place, AcGePoint3dArray& corners, int foundation = 0) const;
    // How the support top bars of the span's ends show: 1 or 2.
    void SetYZZFJShowStyle(int style) { m_yzzfjStyle = style; }
    int GetYZZFJShowStyle() const { return m_yzzfjStyle; }

    // Turns the span round: begin and end swap, the bulge and the cantilever bits and the
    // support dimensions follow.
    void ReverseGeometry();

    // Marks of values an applied table made, by kind (SteelApply: the side bars and side tie
    // bars of the side-bar table); filed with the span, so undoing clears only what the table
    // wrote.
    enum { SteelApply = 1 };
    void SetApply(int kind) { m_apply |= kind; }
    void UndoApply(int kind) { m_apply &= ~kind; }
    int IsYaoJinaApply() const { return (m_apply & SteelApply) ? 1 : 0; }

    AcGePoint3d GetRefPoint() const override;

protected:
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;
    void drawDetails(AcGiWorldDraw* draw) const override;

private:
    friend class CKvAcLiangZZ;
    // Along-span interval and side (1 left, -1 right) of a place.
    bool placeBand(int place, int foundation, double& s0, double& s1, int& side) const;

    AcGePoint3d m_begin;
    AcGePoint3d m_end;
    double m_bulge = 0.0;
    double m_width = 0.0;
    tessarel::suite::entities::KvOutline m_poly;
    int m_xtlx = 0;
    std::vector<double> m_a = {0.0, 0.0, 0.0, 0.0};
    ValueMap m_values;
    std::set<CString> m_errors;
    int m_selected = 0;
    int m_wholeSelected = 0;
    int m_yzzfjStyle = 1;
    int m_apply = 0; // filed from version 2 on
};

class CKvAcLiangZZ : public CKvAcEntity {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcLiangZZ);
    TESSAREL_KVENT_DECLARE_FILTER(LiangZZ);

    // Entity type name for selection filters.
    static const ACHAR* const LIANGZZ_NAME;
    // Show styles: 35 shows the spans for editing; bit 0x04 highlights; 0x10 and 0x20 are the
    // module's own marks.
    enum { kShowEdit = 35, kShowHighlight = 0x04 };

    CKvAcLiangZZ();
    ~CKvAcLiangZZ() override;

    int GetKuaCount() const { return static_cast<int>(m_spans.size()); }
    // Span k, the object's own (changed in place while it is open for write); null outside.
    CKvAcLiangKua* GetKua(int k) const;
    // Inserts a copy of the span at position (-1 or past the end: appends); answers its index.
    int InsertKua(int position, const CKvAcLiangKua* span);
    // The same with the span itself taken in: a span made for this object needs no copy.
    int InsertKua(int position, std::unique_ptr<CKvAcLiangKua> span);
    int RemoveKuaAt(int k);
    void RemoveAllKua();

    void GetZZPoint(AcGePoint3dArray& pts) const;
    void SetZZPoint(const AcGePoint3dArray& pts);
    void GetZZClosed(AcGePoint3dArray& pts) const;
    void SetZZClosed(const AcGePoint3dArray& pts);
    // Cantilever type: 0 none, 1 start, 2 end, 3 both.
    int GetXTLX() const { return m_xtlx; }
    void SetXTLX(int type);
    void SetKuaWidth(double width);
    int GetShowStyle() const { return m_showStyle; }
    void SetShowStyle(int style);
    void ShowKuaRect(bool show);
    bool IsKuaRectShown() const { return m_showKuaRect; }
    // One polyline through all spans (open); nonzero when there are spans.
    int GetAllKuaPoly(AcDbPolyline& poly) const;
    // Drops null spans and joins each span's begin to the end of the one before.
    int AdjustKua();
    // 1: turns the spans round (order, ends, cantilever bits, support points); 2: reverses the
    // rebar data (the notation of span i goes to span n-1-i). Answers 1 when done.
    int Reverse(int mode);
    // Turns the line round when it runs in the negative sense (its end left of its begin, or
    // below it when vertical); answers 1 when it turned.
    int CorrectToPositive();

    CString GetUserKuaInfo() const { return m_userKuaInfo; }
    void SetUserKuaInfo(const CString& text);
    void SetHasEditZZ(bool edited);
    bool HasEditZZ() const { return m_hasEditZZ; }
    int IsMultiGJ() const { return m_multiGJ; }
    void SetMultiGJ(int multi);

    // The span (and its index) whose place or band a point hits; null and -1 when none.
    CKvAcLiangKua* GetClickedKua(const AcGePoint3d& pt, int& index) const;
    // The span and place hit; place -1 (and span -1) when none. Answers 1 when hit.
    int GetClickedKuaPos(const AcGePoint3d& pt, int& span, int& place) const;
    // Whether the point hits the centralised label (the name's text box).
    int IsJZBZClicked(const AcGePoint3d& pt) const;
    // Span i's value of a field; empty when never set or no such span.
    int GetKuaValue(int span, const CString& field, CString& value) const;
    // A new plane-notation table: one text field per field name stored on any span, row i + 1
    // for span i. The caller deletes it.
    NDataModelDataSet* CreateDataSetFromExData() const;

    // Moves the first span's begin / the last span's end to the point; 0 when it cannot (no spans,
    // or the span would become null).
    int MoveBeginGrip(const AcGePoint3d& pt);
    int MoveEndGrip(const AcGePoint3d& pt);
    // The centralised label's name: its first line, then the user's span text when there is one.
    void ReBuildJZBZName();

    int GetBound(AcDbPolyline& poly) const override;
    AcGePoint3d GetRefPoint() const override;
    // The spans' chords and outlines.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // Two grips: the first span's begin and the last span's end.
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

protected:
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;
    void drawDetails(AcGiWorldDraw* draw) const override;

private:
    // The spans' begin points with their bulges and the last span's end, into a line of one
    // more vertex than there are spans (there is one span at least).
    void putSpanLine(std::span<tessarel::suite::entities::KvVertex> line) const;

    std::vector<std::unique_ptr<CKvAcLiangKua>> m_spans;
    std::vector<AcGePoint3d> m_zzPoints;
    std::vector<AcGePoint3d> m_zzClosed;
    int m_xtlx = 0;
    int m_showStyle = 0;
    bool m_showKuaRect = false;
    CString m_userKuaInfo;
    bool m_hasEditZZ = false;
    int m_multiGJ = 0;
};

namespace tessarel::suite::entities {
// Its spans are changed in place through GetKua, with setters of their own that assert no write.
template <>
inline constexpr bool kStampsGeometry<CKvAcLiangZZ> = false;
} // namespace tessarel::suite::entities
