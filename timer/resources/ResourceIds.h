// The ids of the program's resources, shared by the code and the resource script (plain macros for it).
#pragma once

// 1: the framework's application window shows the program's icon 1 too.
#define IDI_TIMER 1
#define IDR_DEFAULTSTORE 100
// The settings window's pictures, packed in a zip archive: mostly one colour, they shrink to a few
// per cent of their size as BMP files.
#define IDR_PICTURES 101
// The texts of every language but Russian (which is built in), packed in a zip archive.
#define IDR_TEXTS 102
