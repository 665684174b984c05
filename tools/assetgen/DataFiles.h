// The text of every game-data, ranking and settings file (the manifest,
// shell/Manifest.h, names them). The seven game tables come from the
// built-in tables, their one source; the rankings and the settings are only
// the defaults a fresh install starts with.
#pragma once

#include <string>

namespace DataFiles {

std::string rotation();
std::string pieces();
std::string grades();
// d: 0 EASY, 1 NORMAL, 2 MASTER, 3 DEATH. File order: lockDelay,
// clearDelay, spawnDelay, fallInterval, fallDistance.
std::string speeds(int d);

std::string defaultRanking(int d);

std::string defaultSettings();

}  // namespace DataFiles
