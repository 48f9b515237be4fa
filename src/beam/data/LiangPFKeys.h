/*
 * Gives the text keys by which beam code finds the columns of the data set, and two arrays that
 * fix their order. The module's keys are constants here, while the platform's are reached through
 * Field, as FillKuaZZInfoImp does for the support columns. A new module key needs both a constant
 * and a place in kOwnKeys, and inserting it shifts every column after it.
 */
#pragma once
// Keys of the beam plane-notation data set, in its column order. The first 46 are the module's
// own list; the last 12 are named by the platform (CKVLiangInputDataSet::CFieldInfo).
#include "suite/dataset/CKVLiangInputDataSet.h"

namespace LiangPFKey {

using Field = CKVLiangInputDataSet::CFieldInfo;

// Each constant has its own text as its name, so a misspelt key fails to compile instead of
// missing its column at run time.
inline constexpr const wchar_t* xh = L"xh";
inline constexpr const wchar_t* kh = L"kh";
inline constexpr const wchar_t* bg = L"bg";
// a1 and a2 take the two figures at a span's start, a3 and a4 those at its end. a1 and a4 may hold
// bracketed text such as (200), so a reader cannot count on a bare number.
inline constexpr const wchar_t* a1 = L"a1";
inline constexpr const wchar_t* a2 = L"a2";
inline constexpr const wchar_t* a3 = L"a3";
inline constexpr const wchar_t* a4 = L"a4";
inline constexpr const wchar_t* kc = L"kc";
inline constexpr const wchar_t* jm = L"jm";
inline constexpr const wchar_t* jmlx = L"jmlx";
inline constexpr const wchar_t* leftwidth = L"leftwidth";
inline constexpr const wchar_t* stcj = L"stcj";
inline constexpr const wchar_t* sbzzzgj = L"sbzzzgj";
inline constexpr const wchar_t* sbkzgj = L"sbkzgj";
inline constexpr const wchar_t* sbyzzgj = L"sbyzzgj";
inline constexpr const wchar_t* xbtcj = L"xbtcj";
inline constexpr const wchar_t* xbgj = L"xbgj";
inline constexpr const wchar_t* cmyj = L"cmyj";
inline constexpr const wchar_t* cmlj = L"cmlj";
inline constexpr const wchar_t* zkj = L"zkj";
inline constexpr const wchar_t* zkjjmcd = L"zkjjmcd";
inline constexpr const wchar_t* kj = L"kj";
inline constexpr const wchar_t* ykj = L"ykj";
inline constexpr const wchar_t* ykjjmcd = L"ykjjmcd";
// Its numbered partner cljj2 is not declared here but comes from Field, among the platform's
// columns.
inline constexpr const wchar_t* cljj = L"cljj";
inline constexpr const wchar_t* dj = L"dj";
inline constexpr const wchar_t* dj2 = L"dj2";
inline constexpr const wchar_t* gjjm = L"gjjm";
inline constexpr const wchar_t* yc = L"yc";
inline constexpr const wchar_t* yg = L"yg";
inline constexpr const wchar_t* yk = L"yk";
inline constexpr const wchar_t* jygj = L"jygj";
inline constexpr const wchar_t* jygj2 = L"jygj2";
inline constexpr const wchar_t* jytype = L"jytype";
inline constexpr const wchar_t* jyside = L"jyside";
// From here to jyside2 the keys repeat the run from yc to jyside in the same order, with jygj3 and
// jygj4 in the places of jygj and jygj2.
inline constexpr const wchar_t* yc2 = L"yc2";
inline constexpr const wchar_t* yg2 = L"yg2";
inline constexpr const wchar_t* yk2 = L"yk2";
inline constexpr const wchar_t* jygj3 = L"jygj3";
inline constexpr const wchar_t* jygj4 = L"jygj4";
inline constexpr const wchar_t* jytype2 = L"jytype2";
inline constexpr const wchar_t* jyside2 = L"jyside2";
inline constexpr const wchar_t* jytwoside = L"jytwoside";
inline constexpr const wchar_t* qtgj = L"qtgj";
inline constexpr const wchar_t* jd = L"jd";
// Last of the module's keys, at position 45 counting from 0, so the platform's columns begin at 46
// and zzzType stands at 48.
inline constexpr const wchar_t* hc = L"hc";

// The module's own list, in column order.
inline constexpr const wchar_t* kOwnKeys[] = {
    xh,    kh,    bg,    a1,      a2,      a3,      a4,      kc,      jm,        jmlx,      leftwidth, stcj,
    sbzzzgj, sbkzgj, sbyzzgj, xbtcj, xbgj, cmyj,  cmlj,    zkj,     zkjjmcd,   kj,        ykj,       ykjjmcd,
    cljj,  dj,    dj2,   gjjm,    yc,      yg,      yk,      jygj,    jygj2,     jytype,    jyside,    yc2,
    yg2,   yk2,   jygj3, jygj4,   jytype2, jyside2, jytwoside, qtgj,  jd,        hc,
};

// The columns after the module's list, taken from the platform, in column order.
inline constexpr const wchar_t* kPlatformKeys[] = {
    Field::cljj2,   Field::zdInfo, Field::zzzType, Field::yzzType, Field::zzzcomid,    Field::yzzcomid,
    Field::zzctjl,  Field::yzctjl, Field::zzzk,    Field::yzzk,    Field::qtgjcontent, Field::jmlxnr,
};

} // namespace LiangPFKey
