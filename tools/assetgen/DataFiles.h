// The text of every file under "Data" and of "setting.ini". The seven game
// tables come from the built-in tables, their one source; the rankings and
// the settings are only the defaults a fresh install starts with.
#pragma once

#include <string>

namespace DataFiles {

std::string rotation();
std::string pieces();
std::string grades();
// d: 0 EASY, 1 NORMAL, 2 MASTER, 3 DEATH. File order: lockDelay,
// clearDelay, spawnDelay, fallInterval, fallDistance.
std::string speeds(int d);
const char* speedFileName(int d);  // "easy.dat", ...

std::string defaultRanking(int d);
const char* rankingFileName(int d);  // "easyscore.dat", ...

std::string defaultSettings();

}  // namespace DataFiles
