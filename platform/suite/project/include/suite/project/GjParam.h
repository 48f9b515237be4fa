#pragma once
// Parameter names of the suite's rebar data service: the keys under which components keep their
// rebar parameters, the same texts as the plane-notation keys of the same name.

namespace GjParam {

struct LiangParam {
    static constexpr const wchar_t* strkj = L"kj";     // stirrups
    static constexpr const wchar_t* strcmyj = L"cmyj"; // side bars
    static constexpr const wchar_t* strcmlj = L"cmlj"; // side tie bars
    static constexpr const wchar_t* strjm = L"jm";     // section
    // The tie-bar setting: no text is given for it, the key is the name the callers show.
    static constexpr const wchar_t* strljpz = L"ljpz";
    static constexpr const wchar_t* strcomponenttype = L"componenttype";
    static constexpr const wchar_t* strDbg = L"dbg";   // top elevation
    static constexpr const wchar_t* strqtgj = L"qtgj"; // other bars
    static constexpr const wchar_t* strstcj = L"stcj";   // top through bars
    static constexpr const wchar_t* strxbtcj = L"xbtcj"; // bottom through bars
};

// The names of the column, wall, bored-pile and foundation parameters are this stand-in's: the
// name without its "str" prefix, except where a schedule writes the name as a literal, which
// fixes it (the bored pile's section parameters).
struct ZhuParam {
    static constexpr const wchar_t* strDbg = L"dbg";   // top elevation, mm
    static constexpr const wchar_t* strDibg = L"dibg"; // bottom elevation, mm
    static constexpr const wchar_t* strjm = L"jm";     // section
    static constexpr const wchar_t* strqbzj = L"qbzj"; // all longitudinal bars
    static constexpr const wchar_t* strjj = L"jj";     // corner bars
    static constexpr const wchar_t* strbzbj = L"bzbj"; // middle bars of side B
    static constexpr const wchar_t* strhzbj = L"hzbj"; // middle bars of side H
    static constexpr const wchar_t* strkj = L"kj";     // stirrups
    static constexpr const wchar_t* strkjzh = L"kjzh"; // stirrup legs
    static constexpr const wchar_t* strjdygj = L"jdygj"; // joint-zone stirrups
    static constexpr const wchar_t* strqtgj = L"qtgj"; // other bars
};

struct WallParam {
    static constexpr const wchar_t* strDbg = L"dbg";
    static constexpr const wchar_t* strDibg = L"dibg";
    static constexpr const wchar_t* strQh = L"qh"; // thickness
};

struct GZHParam {
    static constexpr const wchar_t* strDbg = L"jdbg"; // top elevation, mm
    static constexpr const wchar_t* strd = L"D";      // section parameters from here on
    static constexpr const wchar_t* strl = L"H1";     // pile length, mm
    static constexpr const wchar_t* strkccd1 = L"kccd1";
    static constexpr const wchar_t* strhc1 = L"hc1";
    static constexpr const wchar_t* strhc2 = L"hc2";
    static constexpr const wchar_t* strhb = L"hb";
    static constexpr const wchar_t* strtczj = L"tczj";
    static constexpr const wchar_t* strjqzj = L"jqzj";
    static constexpr const wchar_t* strlxgj = L"lxgj";
    static constexpr const wchar_t* strjqgj = L"jqgj";
};

struct Jc {
    static constexpr const wchar_t* strJdbg = L"jdbg"; // base elevation, mm
};

struct Ban {
    // No text is given for the slab key; the name without its "str" prefix stands in.
    static constexpr const wchar_t* strTqd = L"tqd";
};

struct BanJin {
    static constexpr const wchar_t* strzwz = L"zwz"; // left extent
    static constexpr const wchar_t* strywz = L"ywz"; // right extent
};

struct Mcd {
    // No text is given; the name without its "str" prefix stands in.
    static constexpr const wchar_t* strDkjj = L"dkjj";
};

struct BanDong {
    // No text is given; the name without its "str" prefix stands in.
    static constexpr const wchar_t* strBdjqj = L"bdjqj";
};

} // namespace GjParam
