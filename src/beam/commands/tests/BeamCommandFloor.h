#pragma once
// A recognition floor with the module loaded through its entry point, so that its commands and
// operations are registered, and with the command line, message boxes and script queue fresh.
#include <string>
#include <vector>

#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcedCommandLine.h"
#include "cad/CommandRunner.h"
#include "shell/TessarelEntry.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/base/KvConfig.h"
#include "win32/DiagnosticLog.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"

class BeamCommandFloor : public RecogniseFloor {
protected:
    void SetUp() override
    {
        // The markers of unbuilt steps stay out of the test output.
        previousSink = tessarel::diag::setSink([](std::string_view) {});
        RecogniseFloor::SetUp();
        tessarel::suite::setConfigPath(projectFolder / "KvConfig.ini");
        ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, &appIdAnchor), AcRx::kRetOK);
        tessarel::script::InputQueue::instance().clear();
        tessarel::cad::clearCommandLine();
        tessarel::win32::messageBoxLog().clear();
    }
    void TearDown() override
    {
        tessarel::script::InputQueue::instance().clear();
        acrxEntryPoint(AcRx::kUnloadAppMsg, &appIdAnchor);
        RecogniseFloor::TearDown();
        tessarel::diag::setSink(previousSink);
    }

    // Queues the lines and runs the command; the queue must have been used up without failing.
    void run(const wchar_t* command, const std::vector<std::wstring>& lines)
    {
        auto& queue = tessarel::script::InputQueue::instance();
        for (const std::wstring& line : lines)
            queue.push(line);
        const tessarel::cad::CommandRun outcome = tessarel::cad::runCommand(command);
        EXPECT_EQ(outcome.outcome, tessarel::cad::CommandOutcome::Ended) << outcome.error;
        EXPECT_FALSE(queue.failure().has_value()) << queue.failure()->reason;
        EXPECT_TRUE(queue.empty());
    }

    static std::wstring handleText(AcDbObjectId id)
    {
        wchar_t buffer[32] = {};
        id.handle().getIntoAsciiBuffer(buffer, 32);
        return buffer;
    }
    static std::wstring selectLine(const AcDbObjectIdArray& ids)
    {
        std::wstring line = L"<select";
        for (int i = 0; i < ids.length(); ++i)
            line += L" " + handleText(ids[i]);
        return line + L">";
    }
    // The centre of a rebar position's band on a span, where a click hits it (foundation flag 0)
    // or where it is drawn.
    static AcGePoint3d centre(AcDbObjectId zzId, int kua, int pos, int foundation = 0)
    {
        CKvAcLiangZZ* zz = nullptr;
        AcGePoint3dArray corners;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) == Acad::eOk) {
            zz->GetKua(kua)->GetGJRect(pos, corners, foundation);
            zz->close();
        }
        EXPECT_EQ(4, corners.length());
        return corners.length() == 4 ? corners[0] + (corners[2] - corners[0]) / 2.0 : AcGePoint3d();
    }
    // The script line that picks the entity at the point.
    static std::wstring pickAt(AcDbObjectId id, const AcGePoint3d& pt)
    {
        return L"<pick " + handleText(id) + L" @ " + std::to_wstring(pt.x) + L"," + std::to_wstring(pt.y) + L">";
    }
    static std::vector<std::wstring> boxTexts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : tessarel::win32::messageBoxLog())
            texts.push_back(box.text);
        return texts;
    }

    int appIdAnchor = 0;
    tessarel::diag::Sink previousSink;
};
