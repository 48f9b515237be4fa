#pragma once
// The bar table: the diameters known for each bar grade (system folder, "SteelGravity.xml").
class CStringArray;

class CProjectSpecificGravityOpr {
public:
    // Nonzero when the table knows the diameter of each grade, pair by pair; 0 when the lists
    // differ in length or the table is missing.
    static int CheckDiameter(const CStringArray& grades, const CStringArray& diameters);
};
