/*
 * Lets a script drive the callbacks registered with CKvCommonUIInterface and writes what they give
 * back to the command line, each line tagged "[suite NAME]". takeSuiteLine recognises the line and
 * checks its arguments; drawFree and pickUp then fetch their callback, call it, print the results
 * and delete the objects handed over. Errors go to the shared script::InputQueue. A failed line
 * still counts as taken, so runQueuedScript, which asks the queue for a failure after each line
 * taken, stops there.
 */
#include "SuiteUILines.h"

#include "cad/AcedCommandLine.h"
#include "mfc/Arrays.h"
#include "mfc/CMemFile.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/kernel/KvCommonUIInterface.h"
#include "win32/ScriptQueue.h"

#include <cmath>
#include <sstream>
#include <string>

namespace tessarel::host {
namespace {

void print(const std::wstring& name, const std::wstring& text)
{
    cad::writeCommandLine(L"\n[suite " + name + L"] " + text);
}

std::wstring number(double value)
{
    // The stream's default format keeps six significant digits and drops trailing zeros: 1250.0
    // gives "1250", where std::to_wstring would give "1250.000000".
    std::wostringstream out;
    out << value;
    return out.str();
}

// The formula and the rows of one steel shape.
void printShape(const std::wstring& name, const CString& formula, const NDataModelDataSet* parameters)
{
    print(name, L"formula " + std::wstring(formula.GetString()));
    if (!parameters)
        return;
    // Rows count from 1, so the last one is GetRowCount() itself.
    for (int row = 1; row <= parameters->GetRowCount(); ++row)
        print(name, std::wstring(L"row ") +
                        parameters->GetAsString(CSysSteelDiagram_ParamsTable::CFieldInfo::parmName, row).GetString() +
                        L" " +
                        parameters->GetAsString(CSysSteelDiagram_ParamsTable::CFieldInfo::ParmValue, row).GetString());
}

// Returns true so that takeSuiteLine can return it directly: the line was a suite line, though it
// failed.
bool notRegistered(const script::Line& line)
{
    script::InputQueue::instance().fail(line, "the module registered no such callback");
    return true;
}

void drawFree(const script::Line& line)
{
    auto callback = CKvCommonUIInterface::GetCallBackDrawFree();
    if (!callback) {
        notRegistered(line);
        return;
    }
    CMemFile image;
    CString formula;
    NDataModelDataSet* parameters = nullptr;
    const int answer = callback(&image, formula, parameters);
    print(L"drawfree", L"answer " + std::to_wstring(answer));
    if (answer)
        printShape(L"drawfree", formula, parameters);
    // The data set is the host's to delete whatever the answer, also when a zero answer left it
    // unprinted; null does no harm.
    delete parameters;
}

void pickUp(const script::Line& line, int mode, double minWidth, double maxWidth)
{
    auto callback = CKvCommonUIInterface::GetCallBackPickUp();
    if (!callback) {
        notRegistered(line);
        return;
    }
    CArray<CMemFile*, CMemFile*&> images;
    CStringArray formulas;
    CArray<NDataModelDataSet*, NDataModelDataSet*&> sets;
    CArray<double, double&> lengths;
    const int answer = callback(mode, minWidth, maxWidth, images, formulas, sets, lengths);
    print(L"pickup", L"answer " + std::to_wstring(answer));
    // The lists may differ in length: a formula with no data set at its index prints without rows.
    for (int i = 0; i < formulas.GetSize(); ++i)
        printShape(L"pickup", formulas[i], i < sets.GetSize() ? sets[i] : nullptr);
    for (int i = 0; i < lengths.GetSize(); ++i)
        print(L"pickup", L"length " + number(lengths[i]));
    for (int i = 0; i < images.GetSize(); ++i)
        delete images[i];
    for (int i = 0; i < sets.GetSize(); ++i)
        delete sets[i];
}

} // namespace

bool takeSuiteLine(const script::Line& line)
{
    static const std::wstring open = L"<suite ";
    const std::wstring& text = line.text;
    // A text that passes both tests has at least eight characters, so the length taken below
    // cannot wrap; "<suite >" leaves no word and fails with the usage message.
    if (text.compare(0, open.size(), open) != 0 || text.back() != L'>')
        return false;
    std::wistringstream words(text.substr(open.size(), text.size() - open.size() - 1));
    std::wstring what;
    words >> what;
    auto& queue = script::InputQueue::instance();
    if (what == L"zoom" && words.eof()) {
        auto callback = CKvCommonUIInterface::GetCallBackZoom();
        if (!callback)
            return notRegistered(line);
        callback();
        print(L"zoom", L"done");
    } else if (what == L"drawfree" && (words >> std::ws).eof()) {
        drawFree(line);
    } else if (what == L"pickup") {
        int mode = 0;
        double minWidth = 0.0, maxWidth = 0.0;
        words >> mode >> minWidth >> maxWidth;
        // The stream is tested before std::ws, which may set the fail bit once the last width has
        // reached the end.
        if (!words || !(words >> std::ws).eof() || !std::isfinite(minWidth) || !std::isfinite(maxWidth)) {
            queue.fail(line, "<suite pickup MODE MIN MAX> takes a mode and two widths");
            return true;
        }
        pickUp(line, mode, minWidth, maxWidth);
    } else {
        queue.fail(line, "a suite line is <suite zoom>, <suite drawfree> or <suite pickup MODE MIN MAX>");
    }
    return true;
}

bool takeSuiteCommand(const script::Line& line)
{
    if (line.text != L"REFRESHCOMTYPE2")
        return false;
    print(L"command", line.text);
    return true;
}

} // namespace tessarel::host
