#pragma once

#include <QString>

#include <sys/stat.h>

namespace platform::files {

// The kernel's protections for a shared folder, one that everyone may write
// and that carries the sticky bit (/tmp, /var/tmp), applied by the program
// itself whatever the machine's settings (fs.protected_symlinks,
// fs.protected_regular, fs.protected_fifos), root included: there a link or
// a file another user planted must not make a save write somewhere else, or
// into that user's file.

// The file a path names in the end, or why it may not be reached.
struct FollowedPath {
    QString path; // absolute, with no symbolic link on the way
    int error = 0; // errno: EACCES for a link the rule refuses, ELOOP ...
};

// Follows each symbolic link on the path as the kernel does: a relative target
// from the real folder of the link, a link in a shared folder only where it is
// the user's own or the folder owner's. The last name need not exist (a file
// still to be made, or one a dangling link names).
FollowedPath followLinks(const QString& path);

// Whether an existing file or pipe in a folder may be written where an open
// that may create a file would: in a shared folder only the user's own or the
// folder owner's.
bool mayWriteExisting(const struct stat& folder, const struct stat& file);

} // namespace platform::files
