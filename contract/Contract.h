// The names the timer and its installer share, and that the test scripts read through contract.sh. Nothing
// else links the two programs. One constant per line, a string or a number, so that the scripts can read
// this file as it is.
#pragma once

// The settings file, named bare: the system's profile functions place it in the Windows directory.
inline constexpr char kSettingsFileName[] = "ORV.ini";
// The timer's language in the settings file (section and key): a code such as "en", or nothing for the
// user's Windows display language. The installer speaks it too.
inline constexpr char kLanguageSection[] = "Misc";
inline constexpr char kLanguageKey[] = "Language";
// The installer's own file, which the install copies beside the timer's files.
inline constexpr char kInstallerFile[] = "Versadil.exe";
// The title of the timer's main window and application in its own words (Russian).
inline constexpr char kApplicationTitle[] = "Таймер Lumeva";
// The window classes of the timer's main window and of its settings window, by which a later start and
// the test scripts find them in every language.
inline constexpr char kMainWindowClass[] = "TimerLumevaMain";
inline constexpr char kSettingsWindowClass[] = "TimerLumevaSettings";
// The tray icon's callback message; it has the number of WM_RBUTTONDOWN.
inline constexpr unsigned kTrayMessage = 516;

// Registry keys, below HKEY_LOCAL_MACHINE unless said otherwise.
// The start-with-Windows value: machine-wide, or in the current user's Run key where the machine-wide
// one cannot be written.
inline constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char kAutorunValue[] = "Timer";
// The entry in the system's list of installed programs.
inline constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr char kUninstallEntry[] = "Timer Lumeva";
// Where the uninstaller registers its second stage for the next logon.
inline constexpr char kRunOnceKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
