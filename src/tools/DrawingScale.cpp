/*
 * Finds a scale factor, real length over drawn length, and applies it to objects the user picks.
 * ScaleDrawingByDistance runs the command: GetScaleFromUser gets the factor from an annotation or
 * from typed distances, and ScaleObjects asks for the objects and base point and passes them to
 * ScaleEntities. Cancelling at a prompt ends the command before an object has been changed.
 */
#include "tools/DrawingScale.h"

#include "cad/AcDbDimension.h"
#include "cad/AcDbMText.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbText.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedInput.h"
#include "cad/AdsRb.h"
#include "mfc/CString.h"
#include "suite/arxbase/KvFunCad.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace {

constexpr double kSmallestDistance = 1e-6;
constexpr double kUnitTolerance = 1e-4;

// A factor of 0, near 0 or not finite would collapse the selection or blow it up.
bool usableFactor(double factor) { return std::isfinite(factor) && std::fabs(factor) > kSmallestDistance; }

// Reads the text and frees the copy the platform handed out.
bool parseAndFree(double& value, ACHAR* text)
{
    const bool read = text && ParsePlainNumber(value, CString(text));
    acutDelString(text);
    return read;
}

} // namespace

// Signs, spaces, units and exponents make the text fail. "12.5.3" is cut at the second point and
// gives 12.5; a lone "." passes with the value 0, which GetScaleFromUser later rejects as a
// factor.
bool ParsePlainNumber(double& value, const CString& text)
{
    const std::wstring digits(text.GetString());
    if (digits.empty() || digits.find_first_not_of(L"0123456789.") != std::wstring::npos)
        return false;
    // Digits after a second point do not count.
    const size_t firstPoint = digits.find(L'.');
    const size_t secondPoint = firstPoint == std::wstring::npos ? firstPoint : digits.find(L'.', firstPoint + 1);
    value = std::wcstod(digits.substr(0, secondPoint).c_str(), nullptr);
    return true;
}

bool AskPositiveDistance(const CString& prompt, double& distance)
{
    for (;;) {
        ads_real answer = 0.0;
        if (acedGetDist(nullptr, prompt.GetString(), &answer) != RTNORM)
            return false;
        if (std::fabs(answer) >= kSmallestDistance) {
            distance = answer;
            return true;
        }
        acutPrintf(L"\n输入距离太小,请重新输入!");
    }
}

// Only the first id is read. Value is written only when the answer is nonzero, and the entity is
// closed on each path once it has been opened.
int GetScaleFromEntity(double& value, const AcDbObjectIdArray& ids)
{
    if (ids.isEmpty())
        return 0;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, ids[0], AcDb::kForRead) != Acad::eOk)
        return 0;
    int answer = 0;
    double number = 0.0;
    if (auto* text = AcDbText::cast(entity)) {
        if (parseAndFree(number, text->textString()))
            answer = 1;
    } else if (auto* mtext = AcDbMText::cast(entity)) {
        // The contents include inline format codes, so formatted text such as one with \P fails
        // the number test.
        if (parseAndFree(number, mtext->contents()))
            answer = 1;
    } else if (auto* dimension = AcDbDimension::cast(entity)) {
        const double lfac = dimension->dimlfac();
        ACHAR* override = dimension->dimensionText();
        double measured = 0.0;
        // Without a text override the dimension's own length factor is the answer.
        if (!override || !*override) {
            acutDelString(override);
            number = lfac;
            answer = 2;
        } else if (dimension->measurement(measured) != Acad::eOk) {
            acutDelString(override);
        } else if (parseAndFree(number, override)) {
            // A typed-over text counts as the real length: 5000 over a measured 50 with dimlfac 1
            // gives 100. A measurement of 0 gives an infinite or undefined result, which
            // usableFactor turns down.
            number = number * lfac / measured;
            answer = 2;
        }
    }
    entity->close();
    if (answer)
        value = number;
    return answer;
}

int GetScaleFromUser(double& factor)
{
    KvFun::cad::ArxDbgSelSet selection;
    selection.setAllowSingleOnly(true);
    selection.setSelectPrompts(L"\n选择标注或标注的文字(不选对象则输入距离计算):", L"");
    resbuf* filter = acutBuildList(RTDXF0, L"DIMENSION,TEXT,MTEXT", 0);
    const int status = selection.userSelect(filter);
    acutRelRb(filter);
    double found = 0.0;
    // Status 0 means something was picked, and status 1 leads to the two typed distances. Other
    // statuses end the tool.
    if (status == 0) {
        AcDbObjectIdArray ids;
        selection.asArray(ids);
        double value = 0.0;
        switch (GetScaleFromEntity(value, ids)) {
        case 1: {
            double drawn = 0.0;
            if (!AskPositiveDistance(L"\n输入图面距离", drawn))
                return 0;
            // A text reading 3000 that spans 30 in the drawing gives a factor of 100.
            found = value / drawn;
            break;
        }
        case 2:
            found = value;
            break;
        default:
            return 0;
        }
    } else if (status == 1) {
        double real = 0.0, drawn = 0.0;
        if (!AskPositiveDistance(L"\n输入实际距离:", real) || !AskPositiveDistance(L"\n输入图面距离", drawn))
            return 0;
        found = real / drawn;
    } else {
        return 0;
    }
    if (!usableFactor(found))
        return 0;
    factor = found;
    return 1;
}

bool ScaleEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& scaling, double factor)
{
    bool allScaled = true;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        // An object that cannot be opened is skipped and the rest are still scaled; the false
        // result only withholds the success message.
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForWrite) != Acad::eOk) {
            allScaled = false;
            continue;
        }
        if (entity->transformBy(scaling) != Acad::eOk) {
            allScaled = false;
        } else if (auto* dimension = AcDbDimension::cast(entity)) {
            // The transform multiplies the measured length, so dimlfac is divided to balance it:
            // 50 measured with dimlfac 100 shows 5000, and after scaling by 100 it measures 5000
            // with dimlfac 1. Dimscale grows with the factor so that text and arrows keep their
            // proportion to the geometry.
            dimension->setDimlfac(dimension->dimlfac() / factor);
            dimension->setDimscale(dimension->dimscale() * factor);
        }
        entity->close();
    }
    return allScaled;
}

void ScaleObjects(double factor)
{
    KvFun::cad::ArxDbgSelSet selection;
    selection.setSelectPrompts(L"选择需要缩放的对象:", L"");
    if (selection.userSelect() != 0)
        return;
    AcDbObjectIdArray ids;
    selection.asArray(ids);
    if (ids.isEmpty())
        return;
    ads_point base = {0.0, 0.0, 0.0};
    if (acedGetPoint(nullptr, L"指定基点:", base) != RTNORM)
        return;
    AcGeMatrix3d scaling;
    scaling.setToScaling(factor, AcGePoint3d(base[0], base[1], base[2]));
    if (ScaleEntities(ids, scaling, factor))
        acutPrintf(L"\n选择图形已按比例 %f 缩放!", factor);
}

void ScaleDrawingByDistance()
{
    double factor = 1.0;
    if (!GetScaleFromUser(factor))
        return;
    // Factors within 0.0001 of 1, such as 1.00005, count as already to scale.
    if (std::fabs(factor - 1.0) < kUnitTolerance) {
        acutPrintf(L"\n当前比例为1，不用缩放!");
        return;
    }
    ScaleObjects(factor);
}
