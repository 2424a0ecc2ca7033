// The command line's usage in the program's language.
#include "Usage.h"

const char kCommandLineUsage[] =
    "Как запустить таймер из командной строки:\n"
    "\n"
    "Timer.exe 25m — отсчитать 25 минут\n"
    "Timer.exe 1h30m — отсчитать 1 час 30 минут (можно и 1h 30m)\n"
    "Timer.exe 2h — отсчитать 2 часа\n"
    "Timer.exe 7:30 — будильник на 7:30 (или 07:30)\n"
    "Timer.exe 45m sleep — через 45 минут перевести компьютер в спящий режим\n"
    "Timer.exe stop — остановить таймер\n"
    "Timer.exe show — показать окно\n"
    "Timer.exe pause, Timer.exe resume — приостановить отсчёт и продолжить его\n"
    "Timer.exe snooze — отложить звонок (по умолчанию на 5 минут)\n"
    "Timer.exe +15m — добавить 15 минут к идущему отсчёту\n"
    "\n"
    "После времени можно указать, что сделать в конце: ring (звонок), off (выключить),\n"
    "restart, sleep, hibernate, lock, signout или program (запустить программу из настроек).\n"
    "\n"
    "Отсчёт — целые минуты, от 1m до 99h59m; будильник — от 0:00 до 23:59.\n"
    "Вместо h и m можно писать ч и м, регистр букв не важен,\n"
    "перед stop, show, pause, resume и snooze можно ставить - или /.\n"
    "Без слов таймер просто запускается, а если он уже запущен, показывает своё окно.";

std::string CommandLineRefusal(const std::string& error) { return error + "\n\n" + kCommandLineUsage; }
