// The help reader behind the help box, apart from the list box it fills.
#pragma once

// Reads the help file at path line by line (at most 99 characters a piece,
// as a text-mode stream gives them), expands each with ExpandHelpLine and
// hands the result to addLine. Returns 0 when the file cannot be opened.
int ReadHelpFile(const char* path, void (*addLine)(const char* text, void* context), void* context);
