#pragma once
// The suite's entity jigs: CKvEntJig drags one entity handed in with SetEnt (the caller keeps
// owning it); CKvLineEntJigBase keeps the segment being dragged; CKvContinuosJig runs one drag
// after another with hooks for each accepted point and keyword.
//
// Headless, each drag takes one script answer (AcEdJig). Guesses of the stand-in: after the start
// point the prompt is "\n指定下一点或 [圆弧(A)/放弃(U)/闭合(C)]:", in arc mode
// "\n指定圆弧的端点或 [直线(L)/放弃(U)/闭合(C)]:", with the keywords "U C A L". "A" and "L" switch
// between arc and line segments inside the drag and are not reported; an arc segment starts
// tangent to the chord of the segment before it (along +X for the first). CheckLegal accepts a
// drawing of at least two recorded points.
#include "cad/AcArray.h"
#include "cad/AcEdJig.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"

#include <vector>

class AcDbEntity;

class CKvEntJig : public AcEdJig {
public:
    // The update object the kernel's entity jigs share; released once a command ends.
    class CUpdate {
    public:
        static CUpdate* Instance();
        static void Release();
        // How many times Release found an object to release.
        static int ReleaseCount();
        // How many times Release was called, with or without an object.
        static int ReleaseCalls();
    };

    CKvEntJig() = default;
    explicit CKvEntJig(AcDbEntity* entity) : entity_(entity) {}
    ~CKvEntJig() override = default;

    void SetEnt(AcDbEntity* entity) { entity_ = entity; }
    AcDbEntity* entity() const override { return entity_; }
    virtual CString GetJigName() const { return L"CKvEntJig"; }

private:
    AcDbEntity* entity_ = nullptr;
};

class CKvLineEntJigBase : public CKvEntJig {
public:
    CKvLineEntJigBase() = default;
    explicit CKvLineEntJigBase(AcDbEntity* entity) : CKvEntJig(entity) {}
    CKvLineEntJigBase(const AcGePoint3d& basePoint, AcDbEntity* entity) : CKvEntJig(entity), basePt_(basePoint) {}

    void SetBasePt(const AcGePoint3d& point) { basePt_ = point; }
    const AcGePoint3d& GetBasePt() const { return basePt_; }
    void SetPrePt(const AcGePoint3d& point) { prePt_ = point; }
    const AcGePoint3d& GetPrePt() const { return prePt_; }
    void SetLastPt(const AcGePoint3d& point) { lastPt_ = point; }
    const AcGePoint3d& GetLastPt() const { return lastPt_; }
    void SetEntPtWithCursor(const AcGePoint3d& point) { cursorPt_ = point; }
    const AcGePoint3d& GetEntPtWithCursor() const { return cursorPt_; }
    // The dragged segment runs from the previous point to the sampled point.
    bool GetEntBeginPt(AcGePoint3d& point) const;
    bool GetEntEndPt(AcGePoint3d& point) const;
    bool IsArcSeg() const { return arc_; }
    double GetBulge() const { return bulge_; }
    // Bits that switch off parts of the input; 0x40 keeps arcs out of the drawn entity.
    int GetInputPermit() const { return inputPermit_; }
    void SetInputPermit(int permit) { inputPermit_ = permit; }

protected:
    void SetArcSeg(bool arc) { arc_ = arc; }
    void SetBulge(double bulge) { bulge_ = bulge; }
    void SetSampledPt(const AcGePoint3d& point);

private:
    AcGePoint3d basePt_, prePt_, lastPt_, cursorPt_, sampledPt_;
    bool sampled_ = false;
    bool arc_ = false;
    double bulge_ = 0.0;
    int inputPermit_ = 0;
};

class CKvContinuosJig : public CKvLineEntJigBase {
public:
    CKvContinuosJig() = default;
    explicit CKvContinuosJig(AcDbEntity* entity) : CKvLineEntJigBase(entity) {}
    CKvContinuosJig(const AcGePoint3d& basePoint, AcDbEntity* entity) : CKvLineEntJigBase(basePoint, entity) {}

    // One drag: 0 a point was accepted (it becomes the last point), the keyword's 1-based index
    // for "U" or "C", -1 for Enter, -4 for a cancel.
    int doItSub(int mode);
    const CString& GetKeyWord() const { return keyword_; }

    void SetStartPt(const AcGePoint3d& point) { startPt_ = point; }
    const AcGePoint3d& GetStartPt() const { return startPt_; }
    // Appends to the point records; 0 when the point repeats the last record.
    int PushPtInfo(const AcGePoint3d& point);
    void PopPtInfo();
    void ClearPtInfo() { records_.clear(); }
    const std::vector<AcGePoint3d>& GetPtInfo() const { return records_; }
    std::vector<AcGePoint3d>& PtStack() { return stack_; }

    // 1 when what was drawn is acceptable.
    virtual int CheckLegal() const;
    virtual void PrintErrorInfo() const {}
    virtual void Clear();

    virtual void BeginAt(const AcGePoint3d& point) = 0;
    virtual int AddPoint() = 0;
    virtual void UndoPoint() = 0;
    virtual int ClosePline() = 0;
    virtual int CancelPline() = 0;
    virtual int CanFinish() = 0;

    DragStatus sampler() override;

private:
    void updateBulge();

    AcGePoint3d startPt_;
    CString keyword_;
    std::vector<AcGePoint3d> records_;
    std::vector<AcGePoint3d> stack_;
};

// Draws copies of a line member: each start and end point appends a copy of the template entity
// (SetEnt; it stays the caller's and is never appended) along the two points to the working
// drawing, until Enter or a cancel. Guesses of the stand-in: the prompts "\n请输入起点:" and
// "\n请输入终点:"; only a template on one axis border (CKvAcOneLineEnt) can be copied.
class CKvLineEntArrJig : public CKvLineEntJigBase {
public:
    CKvLineEntArrJig() = default;
    explicit CKvLineEntArrJig(AcDbEntity* entity) : CKvLineEntJigBase(entity) {}

    // kNormal (0) after Enter, at a start or an end point, with the copies appended so far;
    // kCancel after a cancel (the copies appended stay in the drawing) or for a template that
    // cannot be copied.
    int doIt();
    // The copies appended, in drawing order.
    const AcDbObjectIdArray& GetIds() const { return ids_; }

    DragStatus sampler() override;

private:
    bool started_ = false;
    AcDbObjectIdArray ids_;
};
