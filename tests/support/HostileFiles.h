#pragma once

#include <QString>

// Things a person or another program may leave where a reader expects a file. `kind` is one of
//   "file"           a regular file holding "abc"
//   "none"           nothing at all
//   "fifo"           a FIFO with no writer: opening it for reading waits for one
//   "fifo link"      a symlink to such a FIFO
//   "device link"    a symlink to /dev/zero, which never ends
//   "directory"      a folder
//   "symlink loop"   a symlink to itself
//   "dangling link"  a symlink to nothing
// Fails the running test when `path` cannot be made (check QTest::currentTestFailed()).
void makeHostileFile(const QString &kind, const QString &path);

// The kinds above that are not a regular file and exist in some form.
QStringList nonRegularKinds();

// A sparse file of `size` bytes (zeros), which costs almost nothing on disk.
bool makeSparseFile(const QString &path, qint64 size);
