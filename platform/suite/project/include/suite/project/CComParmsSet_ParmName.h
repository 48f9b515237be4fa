#pragma once
// Names of component attributes and of the attribute groups they stand in.

struct CComParmsSet_ParmName {
    // Groups. The own attributes of a component stand in the empty group.
    static constexpr const wchar_t* GJ_ParmType = L"GJ_ParmType";         // rebar parameters
    static constexpr const wchar_t* GJ_JSSZ_ParmType = L"GJ_JSSZ_ParmType"; // rebar calculation settings
    static constexpr const wchar_t* SL_ParmType = L"SL_ParmType";         // quantity-side parameters
    static constexpr const wchar_t* Vector_ParmType = L"Vector_ParmType"; // section parameters
    static constexpr const wchar_t* Global_ParmType = L"Global_ParmType"; // global parameters (cover "bhc")
    // Attributes.
    static constexpr const wchar_t* Width = L"Width";
    static constexpr const wchar_t* Length = L"Length";
    static constexpr const wchar_t* Height = L"Height";
    static constexpr const wchar_t* componenttype = L"componenttype";
    static constexpr const wchar_t* VectorID = L"VectorID";
    static constexpr const wchar_t* VectorID_Gj = L"VectorID_Gj";
    // This stand-in's own attribute names, which no caller spells out: the drawing mode of a
    // component's section and its rebar component type when that differs from its type.
    static constexpr const wchar_t* VectorMode = L"VectorMode";
    static constexpr const wchar_t* GJComType = L"GJComType";
};
