#pragma once
// Reads one member of a zip file (stored or deflated), enough to look inside a
// workbook the program wrote. Empty when the file or the member is not there.
#include <string>

std::string ReadZipEntry(const std::string& zipPath, const std::string& member);
