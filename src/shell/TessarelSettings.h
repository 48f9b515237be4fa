#pragma once
// The settings read at load from the suite's configuration and handed to whoever uses them.

// Centralised beam annotation text: size, span, horizontal distance rate, vertical distance, colour.
void LoadJZBZTextConfig();
// In-situ beam annotation text: size, span, distance, colour, distance to the support point.
void LoadYWBZTextConfig();
// The suite's own object snap: on or off, and its snap kinds.
void LoadCatchModeConfig();
// Writes the own snap's settings back: "IsKVCatch", then "KVOsnap" only when that was written,
// then the file only when both were. Nothing while the own snap has not been made.
void SaveCatchModeConfig();
