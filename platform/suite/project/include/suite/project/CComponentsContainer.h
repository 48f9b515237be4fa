#pragma once
// Attributes of the project's components. Getters leave their outputs untouched and answer
// FALSE when the component or the attribute is unknown.
#include "mfc/CString.h"

class CComponentsContainer {
public:
    // The attribute among the component's own ones, else in the first group that holds it.
    static BOOL GetComAttribute(int comId, const CString& name, CString& value);
    // The same for a name given as text (most are literals): no string is made of it.
    static BOOL GetComAttribute(int comId, const wchar_t* name, CString& value);
    static BOOL GetComAttribute(int comId, const CString& group, const CString& name,
                                CString& value);
    // Writes into the component's own attributes, or into the group.
    static BOOL SetComAttribute(int comId, const CString& name, const CString& value);
    static BOOL SetComAttribute(int comId, const CString& group, const CString& name,
                                const CString& value);

    // The rebar component type: the attribute CComParmsSet_ParmName::GJComType when set, else
    // the component type; -1 for an unknown component.
    static int Get_GJComType(int comId);
    // The section drawing mode (attribute CComParmsSet_ParmName::VectorMode).
    static BOOL CheckVectorMode(int comId, int& mode);
    static BOOL CheckVectorMode_Zhu(int comId, int& mode);
    // The section kind (attribute CComParmsSet_ParmName::VectorID); 0 when none.
    static int GetComParms_VectorID(int comId);

    // The value with the component's symbolic references resolved to a number in text form
    // (kvcommon::CStr): "$cg", or a storey-height expression such as "$cg-100" or "cg-100", gives
    // its value over the storey height of the component's floor. Any other text, and every text
    // of an unknown component, comes back unchanged.
    static CString TransComParms_ParmValue(int comId, const CString& value);
    // The section text rebuilt from the section parameters: "B*H" for the rectangular column
    // 20101 and the beams' rectangles, "D" for the circular column 20102. FALSE, text untouched,
    // for another section code or a missing parameter.
    static BOOL ReBuildJMParm(int comId, int comType, CString& text);
    // The summary text of the section: "name=value" of every section parameter, in table order,
    // joined by spaces ("B=400 H=500"); FALSE for an unknown component.
    static BOOL ReSumGJBz_VectorInfo(int comId, CString& text);

    // Whether members of the component type take part in the quantity-side (SL) or the
    // rebar-side (GJ) calculation. Both answer from one table of calculable types; the ranges
    // are this stand-in's guess of the suite's.
    static BOOL CheckComType_CanCalInSL(int comType);
    static BOOL CheckComType_CanCalInGJ(int comType);
    // Nonzero when members of the type take their hosts from the floor's slabs, FALSE for the
    // foundation kinds (their hosts are mat foundations).
    static BOOL CheckComType_ShowUpFloor(int comType);

    // Storey-height expressions: an arithmetic expression (kvcommon::Calc) in which the symbol
    // kStoreyHeightSymbol stands for the storey height, such as "cg" or "cg-100". The symbol's
    // spelling is a guess of this stand-in: the suite's component libraries fix it.
    static constexpr const wchar_t* kStoreyHeightSymbol = L"cg";
    static BOOL IsCgExp(const CString& text);
    // The expression's value with the symbol replaced by the storey height; 0 when it is none.
    static double CalCgExp(const CString& text, double storeyHeight);
};
