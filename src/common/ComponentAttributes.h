#pragma once
// Values of the component attribute "componenttype", which refines a component's type.

inline constexpr const wchar_t* kAttrComponentType = L"componenttype";

inline constexpr const wchar_t* kComponentTypeMainJCL = L"131";      // main foundation beam (on 104)
inline constexpr const wchar_t* kComponentTypeSecondaryJCL = L"132"; // secondary foundation beam (on 104)
inline constexpr const wchar_t* kComponentTypeKJLWithZZ = L"162";    // coupling beam with supports (on 111)
inline constexpr const wchar_t* kComponentTypeKZZ = L"214";          // transfer column
