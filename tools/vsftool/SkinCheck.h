// vsftool check: what the timer does with a skin archive, under each setting of its description option.
#pragma once

#include <ostream>
#include <string>

// Writes the report on out; returns 0 when the timer would load the archive with the option on, else 1.
int CheckSkinArchive(const std::string& archivePath, std::ostream& out);
