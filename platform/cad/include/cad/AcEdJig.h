#pragma once
// Jigs: dragging an entity with the cursor. In the stand-in each drag takes one script line, the
// sample the drag ends with: drag() writes the prompt, calls sampler() (whose acquire call reads
// the line), calls update() when the sample was taken, and answers the sample's status.
// A keyword of the keyword list answers kKW1 for the first, kKW2 for the second, ...; Enter
// answers kNull, a cancel kCancel; other text kOther with kAcceptOtherInputString, else the line
// does not fit (the queue is failed) and the answer is kCancel.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AdeskTypes.h"
#include "cad/AdsDefs.h"

#include <string>

class AcDbEntity;

class AcEdJig {
public:
    enum UserInputControls {
        kGovernedByOrthoMode = 0x0001,
        kNullResponseAccepted = 0x0002,
        kDontEchoCancelForCtrlC = 0x0004,
        kDontUpdateLastPoint = 0x0008,
        kNoDwgLimitsChecking = 0x0010,
        kNoZeroResponseAccepted = 0x0020,
        kNoNegativeResponseAccepted = 0x0040,
        kAccept3dCoordinates = 0x0080,
        kAcceptMouseUpAsPoint = 0x0100,
        kAnyBlankTerminatesInput = 0x0200,
        kInitialBlankTerminatesInput = 0x0400,
        kAcceptOtherInputString = 0x0800,
    };
    enum DragStatus {
        kModeless = -17,
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNull = -1,
        kNormal = 0,
        kKW1 = 1,
        kKW2,
        kKW3,
        kKW4,
        kKW5,
        kKW6,
        kKW7,
        kKW8,
        kKW9,
    };
    enum CursorType {
        kNoSpecialCursor = -1,
        kCrosshair = 0,
        kRectCursor,
        kRubberBand,
        kNotRotated,
        kTargetBox,
        kRotatedCrosshair,
        kCrosshairNoRotate,
        kInvisible,
        kEntitySelect,
    };

    AcEdJig();
    virtual ~AcEdJig();

    DragStatus drag();
    virtual DragStatus sampler();
    virtual Adesk::Boolean update();
    virtual AcDbEntity* entity() const;
    // Appends entity() to the current space of the working database and closes it.
    AcDbObjectId append();

    const ACHAR* dispPrompt() const { return prompt_.c_str(); }
    void setDispPrompt(const ACHAR* prompt) { prompt_ = prompt ? prompt : L""; }
    const ACHAR* keywordList() const { return keywords_.c_str(); }
    void setKeywordList(const ACHAR* keywords) { keywords_ = keywords ? keywords : L""; }
    UserInputControls userInputControls() const { return controls_; }
    void setUserInputControls(UserInputControls controls) { controls_ = controls; }
    CursorType specialCursorType() const { return cursor_; }
    void setSpecialCursorType(CursorType cursor) { cursor_ = cursor; }

    DragStatus acquirePoint(AcGePoint3d& point);
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
    // A number, or the distance from the base point to a point.
    DragStatus acquireDist(double& distance);
    DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
    // A number in degrees, or the angle of the line from the base point to a point (radians).
    DragStatus acquireAngle(double& angle);
    DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);
    DragStatus acquireString(ACHAR* text); // up to 132 characters with the terminator

private:
    enum class Want { Point, Dist, Angle, String };
    DragStatus acquire(Want want, const AcGePoint3d* basePoint, AcGePoint3d* point, double* number, ACHAR* text);

    std::wstring prompt_;
    std::wstring keywords_;
    UserInputControls controls_ = static_cast<UserInputControls>(0);
    CursorType cursor_ = kCrosshair;
};

typedef AcEdJig::DragStatus AcEdJigDragStatus;
