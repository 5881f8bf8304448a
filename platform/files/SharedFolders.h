#pragma once

#include <QString>

#include <sys/stat.h>

namespace platform::files {

// The kernel's protections for a shared folder, one that carries the sticky
// bit and that others may write (/tmp, /var/tmp, a group's 1770 folder),
// applied by the program itself whatever the machine's settings
// (fs.protected_symlinks, fs.protected_regular = 2, fs.protected_fifos = 2),
// root included: there a link or a file another user planted must not make a
// save write somewhere else, or into that user's file. For links a folder is
// shared when everyone may write it; for existing files and pipes also when
// only a group may.

// The file a path names in the end, or why it may not be reached.
struct FollowedPath {
    QString path; // absolute, with no symbolic link on the way
    int error = 0; // errno: EACCES for a link the rule refuses, ELOOP ...
};

// Follows each symbolic link on the path as the kernel does: a relative target
// from the real folder of the link, a link in a shared folder only where it is
// the user's own or the folder owner's. The last name need not exist (a file
// still to be made, or one a dangling link names). A path is refused as an
// open that may create a file refuses it: ENOTDIR where a name before the
// last is not a folder (a file followed by "/..", say), EISDIR where the last
// name is followed by "/", in the path or in a link's target, and is not a
// folder.
//
// A link in the middle of the path is held to the same rule as the last one:
// in a shared folder it is followed only where it is the user's own or the
// folder owner's. The kernel judges only the last link, so this is stricter
// than the kernel, on purpose: a folder link another user planted must not
// send the save into another folder.
FollowedPath followLinks(const QString& path);

// Whether an existing file or pipe in a folder may be written where an open
// that may create a file would: in a shared folder (one that a group or
// everyone may write) only the user's own or the folder owner's. Devices and
// folders that are not shared are left to the file's own permissions.
bool mayWriteExisting(const struct stat& folder, const struct stat& file);

} // namespace platform::files
