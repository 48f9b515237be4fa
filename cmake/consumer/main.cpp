// Links against what a sibling module reaches of the module: the entry points, then one member
// of each exported class (taken by address, so nothing runs that needs a drawing); the schedule
// hand-offs, which need no drawing, run on a scratch project.
#include "beam/logic/LiangKua2LiangId.h"
#include "beam/logic/LiangLogic.h"
#include "calc/CalParmPreparer.h"
#include "export/TessarelOpExport.h"
#include "shell/TessarelEntry.h"
#include "tables/TableRge.h"
#include "wall_column/QiangGraphiGJDataOp.h"
#include "wall_column/ZhuGraphiGJDataOp.h"

#include "suite/dataset/ScheduleTables.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

bool CallBeamEntryPoints();
bool CallSlabWallEntryPoints();

int main()
{
    int version = acrxGetApiVersion();
    std::printf("api version %d\n", version);
    volatile const void* members[] = {
        reinterpret_cast<const void*>(&CLiangLogic::Instance),
        reinterpret_cast<const void*>(&CTessarelOpExport::GetLKInforation),
        reinterpret_cast<const void*>(
            static_cast<int (*)(NDataModelDataSet*&, int)>(&KvData::CQiangGraphiGJDataOp::GetDataFrom)),
        reinterpret_cast<const void*>(&KvData::CZhuGraphiGJDataOp::GetDataDefaultFrom),
    };
    // Members that are not static are reached through their pointer-to-member.
    volatile auto attach = &CLiangLogic::GetAttachLiang;
    volatile auto inKua = &CLiangKua2LiangId::GetLiangIdsInKua;
    using WholeFloor = void (CCalParmPreparer::*)(int, CArray<const CCalParmJoined*>&, CExtraCalInfo&,
                                                  CArray<CCalError*>&);
    volatile WholeFloor prepare = &CCalParmPreparer::GetCalParm;
    (void)members;
    (void)attach;
    (void)inKua;
    (void)prepare;
    // The schedule hand-off needs no drawing: it runs.
    bool multiplied = TableRge::CalcLiangGJ_YJ(L"2x3b12") == L"6B12";
    std::printf("side bars %s\n", multiplied ? "multiplied" : "wrong");

    // A recognised side-bar table handed over on a scratch project: with no script the dialog is
    // cancelled, and the project's table file holds the converted headers.
    const std::filesystem::path project =
        std::filesystem::temp_directory_path() / ("tessarel-consumer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(project);
    tessarel::suite::createProject(project);
    CStringArray widths, heights;
    for (const wchar_t* text : {L"梁宽\\梁高", L"b≤200"})
        widths.Add(text);
    for (const wchar_t* text : {L"450", L"2x3b12"})
        heights.Add(text);
    CArray<CStringArray*, CStringArray*&> columns;
    CStringArray* column = &widths;
    columns.Add(column);
    column = &heights;
    columns.Add(column);
    const int shown = TableRge::SaveData2YaoJin(columns);
    auto fileText = [&project](const char* name) {
        std::ifstream file(project / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    const std::string table = fileText("YaoJinTable.xml");
    const bool handedOver = shown == 1 && table.find("bb0xxhdd450ee") != std::string::npos &&
                            table.find("6B12") != std::string::npos && widths[1] == L"0<w<=200";
    std::printf("side-bar table %s\n", handedOver ? "handed over" : "wrong");

    // The recognised member schedules: a column row, and four empty tables.
    TableRge::ZhuTableInfo kz1;
    kz1.strName = L"KZ1";
    kz1.strJMCC = L"500*500";
    const int recognised = TableRge::SaveData2ZhuTable({&kz1}, 0);
    CKvZhuTable zhu;
    zhu.LoadDataSetXMLBuf(tessarel::fromUtf8(fileText("zhutabledata.xml")).c_str(), 0);
    bool schedules = recognised == 1 && zhu.GetRowCount() == 2 && zhu.GetAsInteger(CKvZhuTable::ISJZBZ, 1) == 1 &&
                     zhu.GetAsString(CKvZhuTable::ZHUNAME, 2) == L"KZ1";
    schedules = TableRge::SaveData2LianLiangTable({}, 0) == 1 && schedules;
    schedules = TableRge::SaveData2QiangTable({}, 0) == 1 && schedules;
    schedules = TableRge::SaveData2DuLiJiChuTable({}, 0) == 1 && schedules;
    schedules = TableRge::SaveData2GZHTable({}, 0) == 1 && schedules;
    auto emptySchedule = [&fileText](auto table, const char* name) {
        const std::string text = fileText(name);
        return !text.empty() && table.LoadDataSetXMLBuf(tessarel::fromUtf8(text).c_str(), 0) && table.GetRowCount() == 0;
    };
    schedules = schedules && emptySchedule(CKvLianLiangTable(), "LianLiangtabledata.xml") &&
                emptySchedule(CKvQiangTable(), "qiangtabledata.xml") &&
                emptySchedule(CKvDuLiJiChuTable(), "dulijichutabledata.xml") &&
                emptySchedule(CKvGZHTable(), "gzhtabledata.xml");
    std::printf("member schedules %s\n", schedules ? "handed over" : "wrong");

    const bool beams = CallBeamEntryPoints();
    std::printf("beam entry points %s\n", beams ? "answered" : "wrong");
    const bool slabsAndWalls = CallSlabWallEntryPoints();
    std::printf("slab, wall and check entry points %s\n", slabsAndWalls ? "answered" : "wrong");
    tessarel::suite::closeProject();
    std::filesystem::remove_all(project);
    return version > 0 && multiplied && handedOver && schedules && beams && slabsAndWalls ? 0 : 1;
}
