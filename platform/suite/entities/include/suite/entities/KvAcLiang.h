#pragma once
// Beams: the beam piece, its haunch records at columns, and the beam kinds (coupling, concealed
// and ring beams).
#include <vector>

#include "suite/entities/KvAcLineEnt.h"
#include "suite/entities/KvArray.h"

// One haunch at a column: its mark (1-6; odd marks on one side of the column, even on the
// other), side, length, width, height and bars.
class CJiaYeCommParm {
public:
    void SetJiaYeCommParm(int mark, int side, double length, double width, double height, const CString& bars);
    int GetJiaYeCommMark() const { return m_mark; }
    int GetJiaYeCommSide() const { return m_side; }
    double GetJiaYeCommL() const { return m_length; }
    double GetJiaYeCommW() const { return m_width; }
    double GetJiaYeCommH() const { return m_height; }
    CString GetJiaYeGJ() const { return m_bars; }

    static const tessarel::suite::entities::FieldTable<CJiaYeCommParm>& fieldTable();

private:
    int m_mark = 0;
    int m_side = 0;
    double m_length = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    CString m_bars;
};

// The haunches of a beam at one column, keyed by the column's handle.
class CJiaYeCommByZhu {
public:
    CJiaYeCommByZhu() = default;
    CJiaYeCommByZhu(const AcDbHandle& column, const AcGePoint3d& columnPt);

    AcDbHandle GetZhuHandle() const { return m_column; }
    AcGePoint3d GetZhuPoint() const { return m_columnPt; }
    // Copies of the haunches.
    void GetJiaYeCommAry(KvArray<CJiaYeCommParm>& haunches) const;
    // Copies on the heap, appended; the caller frees them (FreeJiaYeCommParms).
    void GetJiaYeCommAry(CArray<CJiaYeCommParm*>& haunches) const;
    void SetJiaYeCommAry(const KvArray<CJiaYeCommParm>& haunches);
    // Adds the haunch, or replaces the one of the same mark.
    void Put(const CJiaYeCommParm& haunch);
    // Removes the haunches whose mark is one of marks; answers how many went.
    int RemoveMarks(std::initializer_list<int> marks);
    bool IsEmpty() const { return m_haunches.empty(); }

    static const tessarel::suite::entities::FieldTable<CJiaYeCommByZhu>& fieldTable();

private:
    AcDbHandle m_column;
    AcGePoint3d m_columnPt;
    std::vector<CJiaYeCommParm> m_haunches;
};

class CKvAcLiang : public CKvAcTrimableEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcLiang);

    // Type flags the module reads: 4 arch beam, 8 (set by the beam model), 0x20 and 0x40 sloped
    // spans at the start and the end.
    enum { kArch = 4, kType8 = 8, kLeanStart = 0x20, kLeanEnd = 0x40 };

    int GetLiangType() const { return m_type; }
    void SetLiangType(int type) { assertWriteEnabled(); m_type = type; }
    // A mark the outline does not read.
    void SetRecognise(int recognised) { assertWriteKeepsGeometry(); m_recognised = recognised; }
    int IsRecognise() const { return m_recognised; }
    // Variable section: the outline is the beam's own, not the band of its width.
    int IsBJM() const { return m_bjm; }
    void SetBJM(int variable) { assertWriteEnabled(); m_bjm = variable; }
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { assertWriteEnabled(); m_height = height; }
    // An arched beam rises by its arch rise above its ends' tops.
    int IsGLiang() const { return m_gongGao > 0.0 ? 1 : 0; }
    double GetGongGao() const { return m_gongGao; }
    void SetGongGao(double rise) { assertWriteEnabled(); m_gongGao = rise; }

    // The haunch records, the cantilever heights and the display bits below keep the geometry
    // stamp: the outline reads none of them.

    // Copies of the haunch records; the caller deletes them.
    void GetJYRecord(KvArray<CJiaYeCommByZhu*>& records) const;
    // Replaces the records by copies of the given ones.
    void SetJYRecord(const KvArray<CJiaYeCommByZhu*>& records);
    // Takes ownership of the haunch and files it under the column, creating the column's record
    // when there is none; a haunch of the same mark at that column is replaced.
    void InsertJiaYeComm(const AcDbHandle& column, const AcGePoint3d& columnPt, CJiaYeCommParm* haunch);
    // Removes haunches at the column: side 3 the marks 2, 4, 6; side 2 the marks 1, 3, 5. A record
    // left without haunches goes. Answers how many haunches went.
    int DelJiaYeComm(const AcDbHandle& column, int side);
    void ReleaseJiaYeInfo();

    // Varying height of a cantilever beam at its ends: flags bit 1 start, bit 2 end.
    void SetXTinfo(int flags, double startHeight, double startLength, double endHeight, double endLength);
    void GetXTinfo(int& flags, double& startHeight, double& startLength, double& endHeight, double& endLength) const;

    // Reshapes the piece onto a new axis border: until it is cut again, its outline is the band
    // of its width along the new axis.
    void Resign(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);
    void SetShowJZBZ(int show) { assertWriteKeepsGeometry(); m_showJZBZ = show; }
    int GetShowJZBZ() const { return m_showJZBZ; }
    // Bits of what the beam shows of its data; 255 shows everything.
    void SetShowInfo(int show) { assertWriteKeepsGeometry(); m_showInfo = show; }
    int GetShowInfo() const { return m_showInfo; }

    // drawBound draws what this gives without making the polyline: a shape added here goes there too.
    int GetBound(AcDbPolyline& poly) const override;
    // Flags 3, the refresh after the beam's component changed, also takes the section from the
    // component's "jm" ("width*height", what follows a "/" or a blank ignored): a section that
    // does not read as two positive numbers changes nothing.
    int UpdateFromDbImp(int flags) override;

protected:
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;
    void drawBound(AcGiWorldDraw* draw) const override;

private:
    int m_type = 0;
    int m_recognised = 0;
    int m_bjm = 0;
    double m_height = 0.0;
    double m_gongGao = 0.0;
    std::vector<CJiaYeCommByZhu> m_haunches;
    int m_xtFlags = 0;
    double m_xtStartH = 0.0, m_xtStartL = 0.0, m_xtEndH = 0.0, m_xtEndL = 0.0;
    int m_showJZBZ = 1;
    int m_showInfo = 0;
};

// Coupling beam (between wall piers).
class CKvAcLianLiang : public CKvAcLiang {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcLianLiang);
    CKvAcLianLiang() = default;
    CKvAcLianLiang(const AcGePoint3d& start, const AcGePoint3d& end, double bulge);
};

// Concealed beam (inside a wall or slab).
class CKvAcAnLiang : public CKvAcLiang {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcAnLiang);
    CKvAcAnLiang() = default;
    CKvAcAnLiang(const AcGePoint3d& start, const AcGePoint3d& end, double bulge);
};

// Ring beam (on masonry walls).
class CKvAcQuanLiang : public CKvAcLiang {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcQuanLiang);
    // The border the ring beam occupies: its axis (the stand-in's ring beams keep no border of
    // their own beside it).
    CGeBorder GetActualBorder() const { return GetBorder(); }
};
