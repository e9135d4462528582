#pragma once

#include <QString>

// The folder that holds graph/, sounds/ and the other files the program reads: the
// executable's own folder (build tree, portable copy), else <prefix>/share/tolvane.
QString programFolder();
