#pragma once
#include <QString>

// The program as "cmake --install" lays it out: its folder is
// <prefix>/lib/brackenquill/bin, its data <prefix>/share/brackenquill and its
// desktop entry <prefix>/share/applications/brackenquill2024.desktop. An
// installed program writes nothing under its prefix: what it writes goes to
// the user's folders.
namespace InstallLayout {

// The prefix of the install that holds the program's folder (a path that
// exists, "/" for the root); "" when the program does not run from an install
// (its build folder, or a copy of that folder elsewhere).
QString prefixOf(const QString &programFolder);

// The desktop entry that the install holding the program's folder brings for
// it; "" when it brings none, or the program does not run from an install.
QString desktopEntryOf(const QString &programFolder);

// True when what the program writes may go beside its own folder (in the
// folder above it): the program does not run from an install, and this user
// may write that folder.
bool mayWriteBeside(const QString &programFolder);

} // namespace InstallLayout
