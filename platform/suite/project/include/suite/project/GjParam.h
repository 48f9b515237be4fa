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
