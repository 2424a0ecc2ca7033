// The loader's two warnings word for word, as a user reads them: what the tests expect the timer and
// vsftool to say.
#pragma once

#include <string>

inline std::string M1(const std::string& name) {
  return "Использование скина " + name +
         " невозможно, поскольку он имеет неправильную структкру. Возможно, файл Skin.ini неверно составлен "
         "или просто отсутствует. Попробуйте отказаться от чтения файла Skin.ini сняв соответствующий флажок "
         "в окне настроек программы.";
}

inline std::string M2(const std::string& name) {
  return "Использование скина " + name +
         " невозможно, поскольку файл не найден, либо скин имеет неправильную структуру. Будет использован "
         "скин по умолчанию.";
}
