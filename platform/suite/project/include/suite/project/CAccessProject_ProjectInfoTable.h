#pragma once
// Accessor of the project information: named values of the whole project. Getters answer FALSE
// and leave their output untouched when the project has no such value.
#include "mfc/CString.h"

class CAccessProject_ProjectInfoTable {
public:
    // The names the values stand under in the project information.
    static constexpr const wchar_t* kSWSJDPBG = L"SWSJDPBG"; // outdoor design ground level, m
    static constexpr const wchar_t* kZRDPG = L"ZRDPG";       // natural ground level

    BOOL GetProjectSWSJDPBG(CString& metres) const;
    // The natural ground level as a number (0 for a text that is no number).
    BOOL GetProjectZRDPG(double& value) const;
};
