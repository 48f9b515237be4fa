#pragma once
// A keyword prompt of the beam commands that takes the answer's first letter.

// Asks for one of the keywords: true with the answer's first letter in choice (left as it is on
// an empty answer), false when the prompt was cancelled or failed.
bool AskKeyword(const wchar_t* keywords, const wchar_t* prompt, wchar_t& choice);
