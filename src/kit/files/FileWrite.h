// Saving a file so that it is never left torn, and telling whether a folder
// can take such saves. How each fault is met is told in docs/files.md.
#pragma once

#include <string>

namespace kit {

// Writes text to path so that neither a crash, a kill nor a full disk ever
// leaves it torn: through the temporary file path + ".tmp", flushed to the
// disk and then renamed over path. false (and path untouched, no temporary
// file left) on any failure; why then says what failed. A temporary file left
// by a write that was killed midway is replaced by the next write.
// When path is a symbolic link, the file it leads to is written the same way
// (its temporary file beside it), so the link stays. A file this process may
// not write, or whose mode gives no one write permission (which root would
// write all the same), is read-only and left as it is; so is anything but a
// plain file in the way. On a read-only file system why names the folder.
// A file that stands there keeps its permissions; a new one gets read and
// write for all, less the umask, as any program's new file does.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string* why = nullptr);

// Whether this process may create and replace files in the folder; when
// not, why says what stands in the way, naming the folder as shownAs (the
// folder itself when nullptr).
bool folderWritable(const char* folder, std::string* why = nullptr, const char* shownAs = nullptr);

}  // namespace kit
