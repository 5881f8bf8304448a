#pragma once

#include <functional>
#include <string>

namespace testsupport {

// Another program at work between a check of a file and its open: while an
// object of this class lives, the process's next open() of one path (from any
// thread) first makes the change given, such as another file or a pipe put
// under the name, and then opens the path. A test executable that uses this
// class takes the process's open() in its place (defined here and found before
// the C library's, as FailingFileCalls does); every other open is passed on
// unchanged, and so are the opens the change itself makes.
//
//     testsupport::ChangeBeforeOpen swap(path, [&] { ::unlink(path); ::mkfifo(path, 0666); });
//     ... // the code under test opens a pipe where it checked a file
class ChangeBeforeOpen {
public:
    ChangeBeforeOpen(const std::string& path, std::function<void()> change);
    ~ChangeBeforeOpen();
    ChangeBeforeOpen(const ChangeBeforeOpen&) = delete;
    ChangeBeforeOpen& operator=(const ChangeBeforeOpen&) = delete;

    // Whether an open of the path came, and the change was made.
    bool happened() const;
};

} // namespace testsupport
