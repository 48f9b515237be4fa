#pragma once
// The component types the kernel's sibling operations serve. The values are the project
// database's; they are kept here because the platform cannot see the module's own table.
namespace tessarel::suite::kernel {

enum SiblingComType_T : int {
    ComType_KJL = 101,
    ComType_CL = 102,
    ComType_Liang103 = 103,
    ComType_JCL = 104,
    ComType_Liang105 = 105,
    ComType_Liang106 = 106,
    ComType_JCLL = 107,
    ComType_Liang108 = 108,
    ComType_KJLL = 111,
    ComType_Liang112 = 112,
    ComType_DKL = 113,
    ComType_Zhu201 = 201,
    ComType_GZZhu = 202,
    ComType_Zhu203 = 203,
    ComType_Zhu204 = 204,
    ComType_Qiang301 = 301,
    ComType_TWQ = 302,
    ComType_TNQ = 303,
    ComType_QTQ304 = 304,
    ComType_QTQ305 = 305,
    ComType_Qiang307 = 307,
    ComType_DTJQ = 308,
    ComType_Qiang309 = 309,
    ComType_QTJJ = 312,
    ComType_MKQ = 317,
    ComType_JiChu501 = 501,
    ComType_DLJC = 503,
    ComType_JiChu504 = 504,
    ComType_MTJC = 507,
    ComType_JiChu509 = 509,
    ComType_STJSJ = 511,
    ComType_Dwh601 = 601,
    ComType_Dwh602 = 602,
    ComType_Dwh603 = 603,
    ComType_Dwh604 = 604,
    ComType_Dwh607 = 607,
};

} // namespace tessarel::suite::kernel
