// Writing the files the game keeps (settings, rankings) so that neither a
// crash, a kill nor a full disk ever leaves one torn: the new text goes to a
// temporary file beside it, is flushed to the disk, and then renamed over
// the old file in one step.
#pragma once

#include <string>

namespace kit {

// Writes text to path through the temporary file path + ".tmp", which then
// replaces path. false (and path untouched, no temporary file left) on any
// failure; why then says what failed. A temporary file left by a write that
// was killed midway is replaced by the next write.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string* why = nullptr);

// Whether this process may create and replace files in the folder; when
// not, why says what stands in the way.
bool folderWritable(const char* folder, std::string* why = nullptr);

}  // namespace kit
