#pragma once
// The module's command table: every command, in registration order, with its group, flags and
// handler. Global and local names are the same text.
#include "cad/AcEdCommandStack.h"

#include <cstdint>
#include <span>

namespace tessarel::shell {

inline constexpr const wchar_t* kTessarelGroup = L"WNTTESSAREL";
inline constexpr const wchar_t* kToolGroup = L"Qz";
inline constexpr std::int32_t kCommandFlags = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;

struct TessarelCommand {
    const wchar_t* group;
    const wchar_t* name;
    std::int32_t flags;
    AcRxFunctionPtr handler;
};

std::span<const TessarelCommand> tessarelCommandTable();

} // namespace tessarel::shell

// Bodies of the commands whose work lives with the handlers.
void TestGetLKInforation();
void UpdateKuaInfoOfAll();
void TestPFInput();
void ShowYaoJinTable();
void TestRefreshLiangZZ();
void TestCalParmToStr();
