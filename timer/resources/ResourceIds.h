// The ids of the program's resources, shared by the code and the resource script (plain macros for it).
#pragma once

// 1: the framework's application window shows the program's icon 1 too.
#define IDI_TIMER 1
#define IDR_DEFAULTSTORE 100
#define IDR_ABOUTBACKGROUND 101
#define IDR_ARROWLEFT 102
#define IDR_ARROWRIGHT 103
