// Links against what a sibling module reaches of the module: the entry points, then one member
// of each exported class (taken by address, so nothing runs that needs a drawing); the schedule
// hand-offs, which need no drawing, run.
#include "beam/logic/LiangKua2LiangId.h"
#include "beam/logic/LiangLogic.h"
#include "calc/CalParmPreparer.h"
#include "export/TessarelOpExport.h"
#include "shell/TessarelEntry.h"
#include "tables/TableRge.h"
#include "wall_column/QiangGraphiGJDataOp.h"
#include "wall_column/ZhuGraphiGJDataOp.h"

#include "suite/project/ProjectDb.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

int main()
{
    int version = acrxGetApiVersion();
    std::printf("api version %d\n", version);
    volatile const void* members[] = {
        reinterpret_cast<const void*>(&CLiangLogic::Instance),
        reinterpret_cast<const void*>(&CTessarelOpExport::GetLKInforation),
        reinterpret_cast<const void*>(&KvData::CQiangGraphiGJDataOp::GetDataFrom),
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
    std::ifstream file(project / "YaoJinTable.xml", std::ios::binary);
    const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    tessarel::suite::closeProject();
    std::filesystem::remove_all(project);
    const bool handedOver = shown == 1 && table.find("bb0xxhdd450ee") != std::string::npos &&
                            table.find("6B12") != std::string::npos && widths[1] == L"0<w<=200";
    std::printf("side-bar table %s\n", handedOver ? "handed over" : "wrong");
    return version > 0 && multiplied && handedOver ? 0 : 1;
}
